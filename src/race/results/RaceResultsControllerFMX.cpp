/*
 * Turns the finished runs of an FMX series into round results and, after the last run, into a
 * settled series. Start caches names, pictures and the division and subscribes to the level;
 * OnPrepareRace opens the settlement at the first run. OnRaceFinished then stores the totals of
 * whoever rode in _lastPlayerWinResult or _lastGhostWinResult, which survive from one run to the
 * next so that the second run of a round can be compared with the first. After the last run tList
 * is filled at once, and the panel and the ad check follow through delayed calls.
 */
#include "src/race/results/RaceResultsControllerFMX.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "src/account/economy/EnergyController.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/IRaceLevel.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/FmxFinPanel.h"
#include "src/race/results/IFmxTurn.h"
#include "src/race/results/RaceResultsPanel.h"
#include "src/race/results/ResultsNeighbours.h"
#include "src/race/results/SeriesEnd.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/start/GUIShowHide.h"
#include "src/riding/animation/AnimationMXController.h"

namespace mx {

namespace {

// A missing controller or clock counts as time not up, so the scores then stand.
bool TimeUp() {
    const GameTimerController* controller = GameTimerController::Instance();
    const GameTimer* clock = controller != nullptr ? controller->GameTimer() : nullptr;
    return clock != nullptr && clock->IsTimeUp();
}

}  // namespace

RaceResultsControllerFMX::RaceResultsControllerFMX() {
    // These names must match the strings given to Invoke in ProcessEndOfShowResults, which reach
    // the methods by text.
    RegisterMethod("ShowResultsPanel", &RaceResultsControllerFMX::ShowResultsPanel);
    RegisterMethod("ShowAdsAfterRace", &RaceResultsControllerFMX::ShowAdsAfterRace);
}

void RaceResultsControllerFMX::Start() {
    _series = ResultsNeighbours::Series();
    // Leaving here keeps _level null and adds no listeners, so OnDestroy has nothing to remove.
    if (!_series || _series->IsPractice() || _series->Discipline() != LevelDisciplineMode::FMX) return;
    _level = IRaceLevel::Current();
    if (_level == nullptr) return;
    _division = ResultsNeighbours::DivisionOf(_series.get());
    _lastPlayerWinResult.Name = ResultsNeighbours::PlayerNickname();
    _lastPlayerWinResult.Avatar = ResultsNeighbours::Avatar(true);
    const auto ghosts = ResultsNeighbours::Ghosts();
    if (const auto run = ghosts.empty() ? std::nullopt : ResultsNeighbours::RunOf(ghosts.front())) {
        _lastGhostWinResult.Name = run->Nickname;
        _lastGhostWinResult.RibbonTrophies = run->Trophies;
    }
    _lastGhostWinResult.Avatar = ResultsNeighbours::Avatar(false);
    // A missing opponent picture is replaced by a new 512 by 512 texture; the player's has no such
    // replacement and may stay null.
    if (!_lastGhostWinResult.Avatar) _lastGhostWinResult.Avatar = engine::Texture2D::Create(512, 512);
    _level->OnRaceFinished().Add(this, &RaceResultsControllerFMX::OnRaceFinished);
    _level->OnPrepareRace().Add(this, &RaceResultsControllerFMX::OnPrepareRace);
    // RaceCompleteEvent is invoked only after the last run, so the energy controller hears of the
    // series once and not of each run.
    if (EnergyController* energy = EnergyController::Instance())
        RaceCompleteEvent.Add(energy, &EnergyController::RaceFinished);
    if (_division) SeriesSettlement::CountLostGame();
}

void RaceResultsControllerFMX::OnDestroy() {
    // _level is a raw pointer, so it is used only while it is still the current level; after a
    // level change it may point to a destroyed object.
    if (_level != nullptr && IRaceLevel::Current() == _level) {
        _level->OnRaceFinished().Remove(this, &RaceResultsControllerFMX::OnRaceFinished);
        _level->OnPrepareRace().Remove(this, &RaceResultsControllerFMX::OnPrepareRace);
    }
}

void RaceResultsControllerFMX::OnPrepareRace() {
    if (RaceResultsPanel* panel = RaceResultsPanel_.Get()) panel->ResetPanel();
    // The panel is reset before each run, but the settlement opens only at run 1 and only with a
    // division.
    if (!_series || _series->CurrentRacing() != 1 || !_division) return;
    settlement.StartSeries(*_series, *_division, LevelDisciplineMode::FMX);
    _lastPlayerWinResult.RibbonTrophies = settlement.trophiesBeforeDecrease;
}

bool RaceResultsControllerFMX::PlayerRode() const {
    // The first component found that implements IFmxTurn decides; later ones are not asked.
    for (engine::MonoBehaviour* b : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (const auto* turn = dynamic_cast<const IFmxTurn*>(b)) return turn->IsPlayerTurn();
    }
    return true;
}

void RaceResultsControllerFMX::OnRaceFinished() {
    if (!_series) return;
    if (GUIShowHide* hud = GUIShowHide::Instance()) hud->SetGhostGuiActive(false);
    CalculateFinishResult();
}

void RaceResultsControllerFMX::CalculateFinishResult() {
    const bool playerRode = PlayerRode();
    if (playerRode) {
        SetPlayerResult();
    } else {
        std::vector<engine::GameObject*> ghosts = ResultsNeighbours::Ghosts();
        // The stored list is replaced only when ghosts are spawned now. Otherwise the references
        // from an earlier run are tried, and they may no longer resolve.
        if (!ghosts.empty()) {
            _ghosts.clear();
            for (engine::GameObject* g : ghosts) _ghosts.emplace_back(g);
        }
        engine::GameObject* first = _ghosts.empty() ? nullptr : _ghosts.front().Get();
        if (first != nullptr) SetGhostResult(first);
    }
    FmxFinPanel* roundPanel = FmxFinPanel_.Get();
    // Odd runs open a round and even runs close it: after run 1 or 3 the totals are only shown,
    // after run 2 or 4 the round is decided.
    if (_series->CurrentRacing() % 2 == 1) {
        if (roundPanel != nullptr) roundPanel->ShowPanel(_lastPlayerWinResult, _lastGhostWinResult);
        return;
    }
    tList.clear();
    FmxWinResult::CompareWins(_lastPlayerWinResult, _lastGhostWinResult);
    const int p = _lastPlayerWinResult.CountWins();
    const int g = _lastGhostWinResult.CountWins();
    engine::Debug::Log("FMX round: " + std::to_string(p) + " criteria to " + std::to_string(g));
    // Both comparisons are inclusive: 4 criteria to 3 credits only the player, 3 to 3 credits both
    // riders.
    _series->SetRaceResult(p >= g);
    _series->SetGhostRaceResult(p <= g);
    // The finish animation is prepared only when the player rode the closing run of the round.
    if (playerRode && _level != nullptr) {
        engine::GameObject* rider = _level->PlayerInstance();
        if (auto* animation = rider != nullptr ? rider->GetComponentInChildren<AnimationMXController>(true) : nullptr)
            animation->PrepareTransitionToFinishAnimation(p >= g);
    }
    if (_series->NotLastRace()) {
        if (roundPanel != nullptr) roundPanel->ShowPanel(_lastPlayerWinResult, _lastGhostWinResult);
        return;
    }
    _palyerIsWinner = _series->RacingWins() >= _series->GhostRacingWins();
    if (!_division) {
        engine::Debug::Log("Results: an FMX series without a division; nothing is settled");
    } else if (_palyerIsWinner) {
        settlement.SettleWin(*_division, false);
    } else {
        settlement.SettleLoss(false);
    }
    ProcessEndOfShowResults(_division);
    RaceCompleteEvent.Invoke(_palyerIsWinner);
}

// The reset for a timed-out run has to come before the totals are copied, or the run would keep
// its points. Without a score controller the previous totals stay in place.
void RaceResultsControllerFMX::SetPlayerResult() {
    ScoreController* score = _level != nullptr ? _level->GetScoreController() : nullptr;
    if (score == nullptr) return;
    // A run that ran out of time scores nothing.
    if (TimeUp()) score->ResetLevel();
    FmxWinResult& r = _lastPlayerWinResult;
    r.Flow = score->TotalFlowRace;
    r.Execution = score->TotalExecutionPointsRace;
    r.Style = score->TotalStylePointsRace;
    r.Difficulty = score->TotalDifficultyPointsRace;
    r.Variety = score->TotalVarietyPointsRace;
    r.TotalScores = score->TotalScore;
    r.TotalTricks = score->TotalCounterRace();
}

void RaceResultsControllerFMX::SetGhostResult(engine::GameObject* ghost) {
    // The zeroes have to be written first, because the totals copied below come from the run read
    // afterwards.
    if (TimeUp()) ResultsNeighbours::ZeroScores(ghost);
    const auto run = ResultsNeighbours::RunOf(ghost);
    if (!run) return;
    FmxWinResult& r = _lastGhostWinResult;
    r.TotalScores = run->TotalScores;
    r.TotalTricks = run->TotalTricks;
    r.Flow = run->Flow;
    r.Execution = run->Execution;
    r.Style = run->Style;
    r.Difficulty = run->Difficulty;
    r.Variety = run->Variety;
}

void RaceResultsControllerFMX::ProcessEndOfShowResults(const std::optional<ResultsDivision>& division) {
    // A series without a division gets here too; its rows are then built from a default
    // ResultsDivision.
    const ResultsDivision d = division.value_or(ResultsDivision{});
    const auto row = [&d](const FmxWinResult& r, bool winner) {
        RiderResultData data;
        data.Winner = winner;
        data.Name = r.Name;
        data.TotalScores = r.TotalScores;
        data.TotalTricks = r.TotalTricks;
        // The entry fee is taken off in both cases: with a prize of 100 and a fee of 60, the
        // winner's row shows 40 and the loser's -60.
        data.CollectedCoins = winner ? d.PrizzeCoins - d.EntryFee : -d.EntryFee;
        data.CollectedTrophies = winner ? d.TropheyWin : -d.TropheyLose;
        data.Avatar = r.Avatar;
        return data;
    };
    RiderResultData player = row(_lastPlayerWinResult, _palyerIsWinner);
    player.RibbonTrophies = settlement.trophiesBeforeDecrease;
    player.RankSprite = ResultsNeighbours::LeagueBadge(ResultsNeighbours::PlayerLeague());
    RiderResultData ghost = row(_lastGhostWinResult, !_palyerIsWinner);
    ghost.RibbonTrophies = _lastGhostWinResult.RibbonTrophies;
    const auto ghosts = ResultsNeighbours::Ghosts();
    const auto run = ghosts.empty() ? std::nullopt : ResultsNeighbours::RunOf(ghosts.front());
    ghost.RankSprite = ResultsNeighbours::LeagueBadge(run ? run->PlayerRank : 0);
    tList.push_back(player);
    tList.push_back(ghost);
    // The ad check runs one second before the panel. The panel reads tList only when it opens, so
    // the rows must stay untouched until then.
    Invoke("ShowResultsPanel", 3.0f);
    Invoke("ShowAdsAfterRace", 2.0f);
}

void RaceResultsControllerFMX::ShowResultsPanel() {
    if (_palyerIsWinner) {
        ShowResultsPanelEventWin.Invoke();
    } else {
        ShowResultsPanelEventLose.Invoke();
    }
    SeriesEnd::ShowResults(_palyerIsWinner, RaceResultsPanel_.Get(), tList);
}

void RaceResultsControllerFMX::ShowAdsAfterRace() {
    SeriesEnd::ShowAdsAfterRace();
}

}  // namespace mx
