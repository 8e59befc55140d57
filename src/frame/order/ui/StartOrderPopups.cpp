/*
 * Turns popup requests into calls on the popup controller or on two stored callbacks. The
 * callbacks are static, so they serve every instance and can be set before one exists.
 */
#include "src/frame/order/ui/StartOrderPopups.h"

#include <utility>

#include "engine/core/Debug.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupInfo.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/StandardPopupData.h"

namespace mx {

void StartOrderPopups::ShowStartTutorialOffer(std::function<void()> yes) {
    PopupController* popups = Singleton<PopupController>::Instance();
    // Without a popup controller the offer is dropped and the yes callback is never called.
    if (popups == nullptr) return;
    StandardPopupData data;
    data.YesButtonCallback = std::move(yes);
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::StartTutorialOffer), false),
                      std::move(data));
}

// Replaces both callbacks together; passing an empty function takes the earlier one away, and
// calls then follow the path for a missing screen.
void StartOrderPopups::SetSocialPopups(std::function<void()> showReturnedLogin, std::function<void()> closeAwaitLogin) {
    _showReturnedLogin = std::move(showReturnedLogin);
    _closeAwaitLogin = std::move(closeAwaitLogin);
}

void StartOrderPopups::ShowReturnedLoginToFacebook() {
    if (_showReturnedLogin) {
        _showReturnedLogin();
        return;
    }
    engine::Debug::LogWarning("Start-game order: no social screens to offer the returned login");
}

void StartOrderPopups::CloseAwaitLogin() {
    if (_closeAwaitLogin) _closeAwaitLogin();
}

}  // namespace mx
