/*
 * Opens the try-again panel by asking the UI for its menu state; without a UI holder it just logs.
 */
#include "src/race/results/RaceTryAgainPanel.h"

#include "engine/core/Debug.h"
#include "src/frame/ui/UIActionsHolder.h"

namespace mx {

void RaceTryAgainPanel::ShowPanel() {
    engine::Debug::Log("Practice: try again");
    if (UIActionsHolder* ui = UIActionsHolder::Instance())
        ui->CallMenuState(ViewState::TryAgainPracticePanel_Game, false);
}

}  // namespace mx
