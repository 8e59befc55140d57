#pragma once
// The results of a timed head-to-head series (MX, SX, and a scene without series): after every race the
// run may go to the track leaderboard, the race goes to the faster rider (equal times to the ghost), the
// series counts it and the middle panel leads to the next race; after the last race the series is
// settled (SeriesSettlement) and the final panel opens 2 s later, the ad check 1 s later. A practice or
// FMX series leaves it idle.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/account/protocol/LevelDisciplineMode.h"
#include "src/race/results/ResultsDivision.h"
#include "src/race/results/RiderResultData.h"
#include "src/race/results/SeriesSettlement.h"

namespace mx {

class IRaceLevel;
class RaceMiddleResultsPanel;
class RaceResultsPanel;
class TrackLevelInfo;

class RaceResultsControllerMX : public engine::MonoBehaviour {
public:
    RaceResultsControllerMX();
    RaceResultsControllerMX(const RaceResultsControllerMX&) = default;

    // The race goes to the player only when its time is strictly less than the slowest ghost's; no
    // ghost: the player's.
    static bool PlayerWins(float playerTime, const std::vector<float>& ghostTimes);

    engine::Ref<RaceResultsPanel> RaceResultsPanel_;
    engine::Ref<RaceMiddleResultsPanel> RaceMiddleResultsPanel_;
    bool SendScoresToLeaderboard = true;
    engine::Event<bool> RaceCompleteEvent;
    engine::Event<> ShowResultsPanelEventWin;
    engine::Event<> ShowResultsPanelEventLose;
    std::vector<RiderResultData> tList;
    SeriesSettlement settlement;
    bool _playerIsWinner = false;

    void Start() override;
    void OnDestroy() override;

    void AssignListeners();
    void OnPrepareRace();
    void OnRaceFinished();
    void ProcessEndOfShowResults(const ResultsDivision& division, const std::vector<engine::GameObject*>& ghosts);
    void ShowResultsPanel();
    void ShowAdsAfterRace();
    void SendRsultsToLeaderboard(float raceTime);

private:
    bool _active = false;
    IRaceLevel* _level = nullptr;
    std::shared_ptr<TrackLevelInfo> _series;
    std::optional<ResultsDivision> _division;
    LevelDisciplineMode _discipline = LevelDisciplineMode::MX;
};

}  // namespace mx
