/*
 * Ties two component classes to the string names under which the registry knows them.
 */
#include "engine/sdk/SdkComponentTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/sdk/InLevelAdPlacement.h"

namespace engine {

void RegisterSdkComponentTypes() {
    ComponentRegistry::Register<InLevelBanner>("InLevelBanner");
    ComponentRegistry::Register<InLevelVideo>("InLevelVideo");
}

}  // namespace engine
