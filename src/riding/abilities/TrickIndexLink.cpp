/*
 * Installs two forwarding lambdas on the core, or leaves its getters as they are and logs a
 * warning when the source is null.
 */
#include "src/riding/abilities/TrickIndexLink.h"

#include "engine/core/Debug.h"
#include "src/riding/IInstanceCore.h"
#include "src/riding/abilities/ITrickIndexSource.h"

namespace mx {

void TrickIndexLink::Link(IInstanceCore& core, std::shared_ptr<const ITrickIndexSource> source) {
    if (!source) {
        engine::Debug::LogWarning("TrickIndexLink: no trick index source; recognised tricks report index -1");
        return;
    }
    // Captured by value: each lambda holds its own shared_ptr, so the source outlives the caller's
    // copy.
    core.LinkGetterTrickIndexByName([source](const std::string& trick) { return source->GetTrickIndexByName(trick); });
    core.LinkGetterTrickIndexByCategory(
        [source](int index, int category) { return source->GetTrickIndexByCategory(index, category); });
}

}  // namespace mx
