/*
 * Judges each timed race against the ghosts, records it in the series, and then either hands over
 * to the middle panel or closes the series. Start subscribes to the level unless the series is
 * practice or FMX; a scene without a series still has its races judged. OnRaceFinished does the
 * main work in a fixed order: post the time, compare, store the result, and only then open a
 * panel, because the middle panel reads the wins from the series. After the last race it settles
 * against the division, fills tList and fires RaceCompleteEvent.
 */
#include "src/race/results/RaceResultsControllerMX.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/economy/EnergyController.h"
#include "src/account/protocol/RaceResultPost.h"
#include "src/frame/QuorExt.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/IRaceLevel.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/RaceMiddleResultsPanel.h"
#include "src/race/results/RaceResultsPanel.h"
#include "src/race/results/ResultsNeighbours.h"
#include "src/race/results/SeriesEnd.h"
#include "src/race/scoring/ScoreController.h"
#include "src/riding/animation/AnimationMXController.h"

namespace mx {

namespace {

const GameTimer* Clock() {
    const GameTimerController* controller = GameTimerController::Instance();
    return controller != nullptr ? controller->GameTimer() : nullptr;
}

// A missing level, rider or animation component just means that no animation is prepared.
void PrepareFinishAnimation(IRaceLevel* level, bool won) {
    engine::GameObject* rider = level != nullptr ? level->PlayerInstance() : nullptr;
    if (auto* animation = rider != nullptr ? rider->GetComponentInChildren<AnimationMXController>(true) : nullptr)
        animation->PrepareTransitionToFinishAnimation(won);
}

}  // namespace

RaceResultsControllerMX::RaceResultsControllerMX() {
    RegisterMethod("ShowResultsPanel", &RaceResultsControllerMX::ShowResultsPanel);
    RegisterMethod("ShowAdsAfterRace", &RaceResultsControllerMX::ShowAdsAfterRace);
}

// The player's time has to be strictly below the largest ghost time: 50 s against 52 s wins, 52 s
// against 52 s loses. An empty list is a win, which also covers spawned ghosts that have no run.
bool RaceResultsControllerMX::PlayerWins(float playerTime, const std::vector<float>& ghostTimes) {
    if (ghostTimes.empty()) return true;
    return playerTime < *std::max_element(ghostTimes.begin(), ghostTimes.end());
}

void RaceResultsControllerMX::Start() {
    AssignListeners();
    // _active is set only after AssignListeners has passed its checks, so an idle controller does
    // not count a game.
    if (!_active) return;
    // A series settles only with its division; without one nothing is counted.
    if (_division) SeriesSettlement::CountLostGame();
}

void RaceResultsControllerMX::AssignListeners() {
    _series = ResultsNeighbours::Series();
    // A null series passes this test: a scene without one still gets its listeners and is treated
    // as MX.
    if (_series && (_series->IsPractice() || _series->Discipline() == LevelDisciplineMode::FMX)) return;
    _level = IRaceLevel::Current();
    if (_level == nullptr) return;
    _active = true;
    _division = ResultsNeighbours::DivisionOf(_series.get());
    _discipline = _series ? _series->Discipline() : LevelDisciplineMode::MX;
    _level->OnRaceFinished().Add(this, &RaceResultsControllerMX::OnRaceFinished);
    _level->OnPrepareRace().Add(this, &RaceResultsControllerMX::OnPrepareRace);
    // The event fires at most once per series, after the last race has been settled, so the energy
    // controller is not called for the races in between.
    if (EnergyController* energy = EnergyController::Instance())
        RaceCompleteEvent.Add(energy, &EnergyController::RaceFinished);
}

void RaceResultsControllerMX::OnDestroy() {
    // A level that is no longer current is left alone, since this raw pointer may have outlived
    // it.
    if (_level != nullptr && IRaceLevel::Current() == _level) {
        _level->OnRaceFinished().Remove(this, &RaceResultsControllerMX::OnRaceFinished);
        _level->OnPrepareRace().Remove(this, &RaceResultsControllerMX::OnPrepareRace);
    }
}

void RaceResultsControllerMX::OnPrepareRace() {
    if (RaceResultsPanel* panel = RaceResultsPanel_.Get()) panel->ResetPanel();
    if (!_series || _series->CurrentRacing() != 1 || !_division) return;
    // The settlement is opened with one of two disciplines: SX stays SX, and whatever else runs
    // here becomes MX.
    const LevelDisciplineMode set =
        _discipline == LevelDisciplineMode::SX ? LevelDisciplineMode::SX : LevelDisciplineMode::MX;
    settlement.StartSeries(*_series, *_division, set);
}

void RaceResultsControllerMX::OnRaceFinished() {
    // Cleared ahead of the early returns, so that rows from an earlier finish do not linger or
    // pile up.
    tList.clear();
    const GameTimer* clock = Clock();
    if (ResultsNeighbours::IsTutorialLevel() || clock == nullptr) return;
    // Read once, so the posted time and the time compared with the ghosts are the same value.
    const float playerTime = clock->CurrentTime();
    if (SendScoresToLeaderboard) {
        SendRsultsToLeaderboard(playerTime);
        engine::Debug::Log("Results send called");
    }
    const std::vector<engine::GameObject*> ghosts = ResultsNeighbours::Ghosts();
    std::vector<float> ghostTimes;
    for (engine::GameObject* ghost : ghosts) {
        // Ghosts without a run are left out and have no say in the result.
        if (const auto run = ResultsNeighbours::RunOf(ghost)) ghostTimes.push_back(run->ReplayTime);
    }
    const bool won = PlayerWins(playerTime, ghostTimes);
    _playerIsWinner = won;
    engine::Debug::Log(std::string("Race result: ") + (won ? "won" : "lost") + " in " + std::to_string(playerTime) +
                       " s" +
                       (ghostTimes.empty() ? ", no ghost" : ", ghost " + std::to_string(ghostTimes.front()) + " s"));
    PrepareFinishAnimation(_level, won);
    if (_series) {
        _series->SetRaceResult(won);
        // The two results are exact opposites here, unlike in FMX rounds: an equal time goes to
        // the ghost and is not credited to both.
        _series->SetGhostRaceResult(!won);
        if (_series->NotLastRace()) {
            RaceMiddleResultsPanel* middle = RaceMiddleResultsPanel_.Get();
            // The assigned reference comes first; Instance is the fallback and can also find an
            // inactive panel in the active scene.
            if (middle == nullptr) middle = RaceMiddleResultsPanel::Instance();
            if (middle != nullptr) {
                middle->ShowPanel(won);
            } else {
                engine::Debug::LogWarning("Results: no middle results panel; the next race starts at once");
                // No panel will call NextRace later, so the level is asked directly; otherwise the
                // series would stop here.
                if (_level != nullptr) _level->NextRace();
            }
            // From here the middle panel starts the next race; settling and RaceCompleteEvent wait
            // for the last one.
            return;
        }
    }
    if (!_division) {
        // A debug or test scene's race: without a division there is nothing to settle against.
        engine::Debug::Log("Results: a race without a series division; nothing is settled");
        return;
    }
    if (won) {
        settlement.SettleWin(*_division, true);
    } else {
        settlement.SettleLoss(true);
    }
    // Comes after the settling because the player's row copies its trophy figures out of
    // settlement.
    ProcessEndOfShowResults(*_division, ghosts);
    RaceCompleteEvent.Invoke(_playerIsWinner);
}

void RaceResultsControllerMX::ProcessEndOfShowResults(const ResultsDivision& division,
                                                      const std::vector<engine::GameObject*>& ghosts) {
    ScoreController* score = _level != nullptr ? _level->GetScoreController() : nullptr;
    RiderResultData player;
    player.Winner = _playerIsWinner;
    player.Name = ResultsNeighbours::PlayerNickname();
    player.TotalScores = score != nullptr ? score->TotalScore : 0;
    player.TotalTricks = score != nullptr ? score->TotalCounterRace() : 0;
    // The net change, with its sign: a prize of 500 and a fee of 200 give 300 for a win and -200
    // for a loss. The ghost's row uses the same sum with its own Winner flag.
    player.CollectedCoins = _playerIsWinner ? division.PrizzeCoins - division.EntryFee : -division.EntryFee;
    player.CollectedTrophies = _playerIsWinner ? division.TropheyWin : -division.TropheyLose;
    player.RibbonTrophies = settlement.trophiesBeforeDecrease;
    player.DecreasedTrophies = settlement.decreasedTrophies;
    player.RankSprite = ResultsNeighbours::LeagueBadge(ResultsNeighbours::PlayerLeague());
    player.Avatar = ResultsNeighbours::Avatar(true);
    tList.push_back(player);
    engine::Debug::Log("Series result: " + std::string(_playerIsWinner ? "won" : "lost") + ", coins " +
                       std::to_string(player.CollectedCoins) + ", trophies " +
                       std::to_string(player.CollectedTrophies));
    // The opponent's row describes the first spawned ghost; further ghosts count in the comparison
    // but get no row.
    const std::optional<GhostRun> run = ghosts.empty() ? std::nullopt : ResultsNeighbours::RunOf(ghosts.front());
    if (!run) return;
    RiderResultData ghost;
    ghost.Winner = !_playerIsWinner;
    ghost.Name = run->Nickname;
    ghost.RibbonTrophies = run->Trophies;
    ghost.TotalScores = run->TotalScores;
    ghost.TotalTricks = run->TotalTricks;
    ghost.CollectedCoins = ghost.Winner ? division.PrizzeCoins - division.EntryFee : -division.EntryFee;
    ghost.CollectedTrophies = ghost.Winner ? division.TropheyWin : -division.TropheyLose;
    ghost.DecreasedTrophies = -division.TropheyLose;
    // The opponent's league is its card's rank; the record's division field is the division id.
    ghost.RankSprite = ResultsNeighbours::LeagueBadge(run->PlayerRank);
    ghost.Avatar = ResultsNeighbours::Avatar(false);
    tList.push_back(ghost);
    // Both delayed calls go by the names registered in the constructor, and the ad check comes one
    // second before the panel.
    Invoke("ShowResultsPanel", 2.0f);
    Invoke("ShowAdsAfterRace", 1.0f);
}

void RaceResultsControllerMX::ShowResultsPanel() {
    if (_playerIsWinner) {
        ShowResultsPanelEventWin.Invoke();
    } else {
        ShowResultsPanelEventLose.Invoke();
    }
    // tList is handed over as it stands now, two seconds after it was filled, so it must not
    // change in between.
    SeriesEnd::ShowResults(_playerIsWinner, RaceResultsPanel_.Get(), tList);
}

void RaceResultsControllerMX::ShowAdsAfterRace() {
    SeriesEnd::ShowAdsAfterRace();
}

// Runs for each judged race of a series and not only for the last. A missing series, division or
// client drops the post without touching the race result.
void RaceResultsControllerMX::SendRsultsToLeaderboard(float raceTime) {
    if (ResultsNeighbours::IsTutorialLevel()) return;
    if (!_series || !_division) {
        // The boards are per division: a debug scene's run has none to go to.
        engine::Debug::Log("Results: no series division; the run is not posted");
        return;
    }
    RaceResultPost post;
    // The discipline goes out as its enum number, so renumbering LevelDisciplineMode would change
    // what is posted.
    post.trackType = static_cast<int>(_series->Discipline());
    post.trackId = _series->GetCurrentLevelName();
    post.division = _division->Id;
    ScoreController* score = _level != nullptr ? _level->GetScoreController() : nullptr;
    // Without a score controller the run is still posted, with score 0 and its time.
    post.score = score != nullptr ? score->TotalScore : 0;
    post.time = raceTime;
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) return;
    // The reply is only logged. The lambda captures nothing, so an answer that arrives late does
    // not reach into this controller, which may be gone by then.
    client->PostLeaderboard(QuorExt::ToJson(post),
                            [](const std::string& reply) { QuorExt::Log(reply, "Results sended to leaderboard"); });
}

}  // namespace mx
