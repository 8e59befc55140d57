/*
 * Each call asks AllCustomizators anew and keeps nothing here, so a returned list is a snapshot;
 * the bike ids come from a static call and need no registry instance.
 */
#include "src/customization/controller/SceneCustomizators.h"

#include "src/customization/controller/AllCustomizators.h"
#include "src/customization/controller/CustomiztionController.h"

namespace mx {

std::vector<ICustomiztionController*> SceneCustomizators::GetCustomizers() {
    std::vector<ICustomiztionController*> result;
    AllCustomizators* registry = AllCustomizators::Instance();
    if (registry == nullptr) return result;
    for (CustomiztionController* controller : registry->GetCustomizers()) result.push_back(controller);
    return result;
}

std::vector<std::string> SceneCustomizators::bikesId() const {
    return AllCustomizators::BikeIds();
}

}  // namespace mx
