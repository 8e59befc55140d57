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
    if (popups == nullptr) return;
    StandardPopupData data;
    data.YesButtonCallback = std::move(yes);
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::StartTutorialOffer), false),
                      std::move(data));
}

void StartOrderPopups::ShowReturnedLoginToFacebook() {
    engine::Debug::LogWarning("Start-game order: the returned-login popup comes with the social screens");
}

void StartOrderPopups::CloseAwaitLogin() {}

}  // namespace mx
