/*
 * Passes two button clicks to the scene's UIActionsHolder, one as a menu state and one as a popup;
 * without a holder nothing happens.
 */
#include "src/levels/hud/UIStatesGame.h"

#include "src/frame/ui/UIActionsHolder.h"

namespace mx {

void UIStatesGame::ShowResults() {
    if (UIActionsHolder* ui = UIActionsHolder::Instance())
        ui->CallMenuState(ViewState::ResultMultiplayerPanel_Game, false);
}

void UIStatesGame::ShowLeaderboard() {
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallPopup(PopupType::Leaderboard_Game);
}

}  // namespace mx
