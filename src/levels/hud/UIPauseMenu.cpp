/*
 * Opens the pause popup through the PopupController singleton and hides it through the
 * UIActionsHolder. Both paths set the time scale to 1, so neither opening nor closing the popup
 * slows the scene.
 */
#include "src/levels/hud/UIPauseMenu.h"

#include "engine/core/Time.h"
#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/levels/hud/GamePausePopup.h"

namespace mx {

void UIPauseMenu::PauseGame() {
    auto* popups = Singleton<PopupController>::Instance();
    popups->ShowPopup(PopupInfo<GamePausePopup>(popups->GetPopupByType(PopupType::PausePopup_Game), false));
    engine::Time::set_timeScale(1.0f);
}

void UIPauseMenu::UnpauseGame() {
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->HidePopup(PopupType::PausePopup_Game);
    engine::Time::set_timeScale(1.0f);
}

}  // namespace mx
