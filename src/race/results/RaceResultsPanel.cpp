/*
 * Opens the final panel by refilling the energy, taking the outcome from the first row and handing
 * rows and columns to the sequence on the same object.
 */
#include "src/race/results/RaceResultsPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/account/economy/EnergyController.h"
#include "src/race/results/ResultPanelTwinnableActions.h"

namespace mx {

void RaceResultsPanel::ResetPanel() {
    for (const auto& column : RidersResultPanels) {
        if (ResultRiderPanel* c = column.Get()) c->SetValuesToDefault();
    }
}

void RaceResultsPanel::ShowPanel(const std::vector<RiderResultData>& ridersData) {
    // The refill comes before the check for rows, so it happens even when there is nothing to
    // show.
    if (EnergyController* energy = EnergyController::Instance()) energy->RefillEnergy();
    if (ridersData.empty()) {
        engine::Debug::LogError("Results panel: no rows to show");
        return;
    }
    // The first row must be the player's, since its Winner flag decides the whole panel.
    playerWin = ridersData.front().Winner;
    StopAllCoroutines();
    if (engine::Animator* a = _animator.Get()) a->SetTrigger("Start");
    if (auto* sequence = GetComponent<ResultPanelTwinnableActions>())
        sequence->ShowPanel(playerWin, RidersResultPanels, ridersData);
}

}  // namespace mx
