#pragma once
// The results of a head-to-head FMX series: each run records its rider's judged totals, the second run
// of a round compares the riders criterion by criterion (the overall sum included) and gives the round
// to the rider with more criterion wins (both on equal counts), and the last round settles the series
// (SeriesSettlement; a series that ends level goes to the player), the final panel 3 s later, the ad
// check 2 s later. FMX runs are not posted to the leaderboard. Idle outside an FMX head-to-head series.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/race/results/FmxWinResult.h"
#include "src/race/results/ResultsDivision.h"
#include "src/race/results/RiderResultData.h"
#include "src/race/results/SeriesSettlement.h"

namespace mx {

class FmxFinPanel;
class IRaceLevel;
class RaceResultsPanel;
class TrackLevelInfo;

class RaceResultsControllerFMX : public engine::MonoBehaviour {
public:
    RaceResultsControllerFMX();
    RaceResultsControllerFMX(const RaceResultsControllerFMX&) = default;

    engine::Ref<RaceResultsPanel> RaceResultsPanel_;
    engine::Ref<FmxFinPanel> FmxFinPanel_;
    engine::Event<bool> RaceCompleteEvent;
    engine::Event<> ShowResultsPanelEventWin;
    engine::Event<> ShowResultsPanelEventLose;
    std::vector<RiderResultData> tList;
    SeriesSettlement settlement;
    FmxWinResult _lastPlayerWinResult;
    FmxWinResult _lastGhostWinResult;
    bool _palyerIsWinner = false;

    void Start() override;
    void OnDestroy() override;
    void OnPrepareRace();
    void OnRaceFinished();
    void CalculateFinishResult();
    void SetPlayerResult();
    void SetGhostResult(engine::GameObject* ghost);
    void ProcessEndOfShowResults(const std::optional<ResultsDivision>& division);
    void ShowResultsPanel();
    void ShowAdsAfterRace();

private:
    bool PlayerRode() const;

    IRaceLevel* _level = nullptr;
    std::shared_ptr<TrackLevelInfo> _series;
    std::optional<ResultsDivision> _division;
    std::vector<engine::Ref<engine::GameObject>> _ghosts;
};

}  // namespace mx
