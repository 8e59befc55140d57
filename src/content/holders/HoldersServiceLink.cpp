/*
 * Answers questions about the bundle catalogue and the loading tips by forwarding them to the
 * registered holders, with a plain default when a holder is missing. The two state checks and
 * adding a listener first bring the holders up; removing a listener and fetching a tip only use
 * what is already there.
 */
#include "src/content/holders/HoldersServiceLink.h"

#include "src/content/holders/HoldersInstall.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/content/holders/LoadedTextJson.h"

namespace mx {

bool HoldersServiceLink::Initialized() const {
    HoldersInstall::EnsureHolders();
    const LoadedBundlesJson* bundles = LoadedBundlesJson::Registered();
    return bundles != nullptr && bundles->Initialized();
}

void HoldersServiceLink::AddAllBundlesLoadedListener(const engine::Delegate<void()>& listener) {
    HoldersInstall::EnsureHolders();
    if (LoadedBundlesJson* bundles = LoadedBundlesJson::Registered()) bundles->AddAllBundlesLoadedListener(listener);
}

// Creates nothing: without a holder there is no listener to remove.
void HoldersServiceLink::RemoveAllBundlesLoadedListener(const engine::Delegate<void()>& listener) {
    if (LoadedBundlesJson* bundles = LoadedBundlesJson::Registered()) bundles->RemoveAllBundlesLoadedListener(listener);
}

bool HoldersServiceLink::HasTips() const {
    HoldersInstall::EnsureHolders();
    const LoadedTextJson* texts = LoadedTextJson::Registered();
    return texts != nullptr && texts->HasTips();
}

// With no holder or no tips the answer is a default LoadingTip, and the holder's GetNextTip is not
// called.
LoadingTip HoldersServiceLink::GetNextTip() {
    LoadedTextJson* texts = LoadedTextJson::Registered();
    return texts != nullptr && texts->HasTips() ? texts->GetNextTip() : LoadingTip{};
}

LoadingTip HoldersServiceLink::GetLastTip() {
    LoadedTextJson* texts = LoadedTextJson::Registered();
    return texts != nullptr && texts->HasTips() ? texts->GetLastTip() : LoadingTip{};
}

}  // namespace mx
