#pragma once
// The final results panel of a head-to-head series: refills the energy when it opens and plays its
// sequence (ResultPanelTwinnableActions on the same object) for the rows, the player's first.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/race/results/ResultRiderPanel.h"
#include "src/race/results/RiderResultData.h"

namespace mx {

class RaceResultsPanel : public engine::MonoBehaviour {
public:
    RaceResultsPanel() = default;
    RaceResultsPanel(const RaceResultsPanel&) = default;

    std::vector<engine::Ref<ResultRiderPanel>> RidersResultPanels;
    engine::Ref<engine::Animator> _animator;
    bool playerWin = false;

    void ResetPanel();
    void ShowPanel(const std::vector<RiderResultData>& ridersData);
};

}  // namespace mx
