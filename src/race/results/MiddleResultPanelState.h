/*
 * Holds the steps that RaceMiddleResultsPanel::Update walks through between two races.
 */
#pragma once

namespace mx {

enum class MiddleResultPanelState : int {
    None = 0,
    ShowAwaitGhost = 1,
    IdleAwaitGhost = 2,
    HideAwaitGhost = 3,
    ShowWinner = 4,
    IdleWinner = 5,
    StartNextRound = 6,
};

}  // namespace mx
