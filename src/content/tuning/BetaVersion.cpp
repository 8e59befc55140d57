/*
 * Asks the scene's popup actions for the beta popup at most once per run, since the flag that
 * records it is static.
 */
#include "src/content/tuning/BetaVersion.h"

#include "src/frame/QuorExt.h"
#include "src/frame/ui/TwinablePopupsActions.h"

namespace mx {

void BetaVersion::ShowBetaPopup() {
    QuorExt::Log(_popupShowed, "_popupShowed ");
    if (!NeedToShowBetaPopup || _popupShowed) return;
    auto* actions = TwinablePopupsActions::Instance();
    if (actions == nullptr) {
        engine::Debug::LogWarning("Beta notice: no scene popups to show it with");
        return;
    }
    actions->ShowPopup(TwinablePopup::BetaVersion);
    // Set only after the request went out, so a call that found no popup actions can be repeated.
    _popupShowed = true;
}

}  // namespace mx
