/*
 * Runs the two closing steps of a series, reaching the rewards service through AllServices and
 * doing without it when none is registered.
 */
#include "src/race/results/SeriesEnd.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/race/results/IAfterSeriesRewards.h"
#include "src/race/results/RaceResultsPanel.h"

namespace mx {

void SeriesEnd::ShowResults(bool playerWon, RaceResultsPanel* panel, const std::vector<RiderResultData>& rows) {
    if (IAfterSeriesRewards* rewards = AllServices::Container().Single<IAfterSeriesRewards>())
        rewards->SetSpinCount(playerWon);
    // The spin count is already set at this point, so a scene without the panel still gets it.
    if (panel == nullptr) {
        engine::Debug::LogWarning("Results: no final results panel in the scene");
        return;
    }
    panel->gameObject()->SetActive(true);
    panel->ShowPanel(rows);
}

bool SeriesEnd::ShowAdsAfterRace() {
    const int counter = PrefsHelper::GetInt(AdsRaceCounterKey, 0);
    // The stored counter runs 0, 1, 2: two calls return false, the third resets it and returns
    // true, even with no rewards service.
    if (counter < 2) {
        PrefsHelper::SetInt(AdsRaceCounterKey, counter + 1);
        return false;
    }
    PrefsHelper::SetInt(AdsRaceCounterKey, 0);
    if (IAfterSeriesRewards* rewards = AllServices::Container().Single<IAfterSeriesRewards>())
        rewards->ShowInterstitial();
    return true;
}

}  // namespace mx
