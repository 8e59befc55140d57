// The result panels on the virtual clock: the middle panel's wait, winner and next race, the FMX round
// panel's Continue, the final panel's timed sequence, and the interstitial pacing of series ends.
#include <map>

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "src/race/results/FmxFinPanel.h"
#include "src/race/results/IAfterSeriesRewards.h"
#include "src/race/results/IGhostRuns.h"
#include "src/race/results/RaceMiddleResultsPanel.h"
#include "src/race/results/RaceResultsPanel.h"
#include "src/race/results/ResultPanelTwinnableActions.h"
#include "src/race/results/SeriesEnd.h"
#include "tests/src/race/RaceFixture.h"

namespace mx::test {
namespace {

// The ghosts' runs by object, as the replays would read them.
class FixedGhostRuns final : public IGhostRuns {
public:
    std::optional<GhostRun> RunOf(engine::GameObject* ghost) override {
        // A ghost with no entry gives nullopt, which is how a test leaves a ghost without a run.
        // The key is the object's address, so an entry belongs to that one spawned ghost.
        auto it = runs.find(ghost);
        return it != runs.end() ? std::optional<GhostRun>(it->second) : std::nullopt;
    }
    void ZeroScores(engine::GameObject*) override {}
    std::map<engine::GameObject*, GhostRun> runs;
};

class CountedRewards final : public IAfterSeriesRewards {
public:
    void SetSpinCount(bool won) override { spins.push_back(won); }
    void ShowInterstitial() override { ++ads; }
    std::vector<bool> spins;
    int ads = 0;
};

class ResultPanels : public RaceFixture {
protected:
    void SetUp() override {
        // The base comes first: it makes the runtime that the panels need. Its TearDown also
        // empties the container, so these two services need no cleanup of their own.
        RaceFixture::SetUp();
        runs = std::make_shared<FixedGhostRuns>();
        rewards = std::make_shared<CountedRewards>();
        AllServices::Container().RegisterSingle<IGhostRuns>(std::shared_ptr<IGhostRuns>(runs));
        AllServices::Container().RegisterSingle<IAfterSeriesRewards>(std::shared_ptr<IAfterSeriesRewards>(rewards));
    }
    engine::Text* Label(engine::GameObject* parent) {
        engine::GameObject* node = engine::GameObject::Create("Label");
        node->transform()->SetParent(parent->transform(), false);
        return node->AddComponent<engine::Text>();
    }
    RaceMiddleResultsPanel* Middle() {
        auto* panel = engine::GameObject::Create("Middle")->AddComponent<RaceMiddleResultsPanel>();
        panel->WaitGhostTimer = Label(panel->gameObject());
        panel->WinnerTextNickname = Label(panel->gameObject());
        panel->WinnerTextResult = Label(panel->gameObject());
        return panel;
    }
    // Half a frame is added so that the cast rounds to the nearest frame instead of cutting: 0.4 s
    // is 25.6 frames and runs 26.
    void Seconds(float s) { Frames(static_cast<int>(s / kRaceDt + 0.5f)); }

    std::shared_ptr<FixedGhostRuns> runs;
    std::shared_ptr<CountedRewards> rewards;
};

TEST_F(ResultPanels, MiddlePanelWaitsThirtySecondsThenShowsTheWinnerForThreeAndAsksOnce) {
    // No win for the player and one for the ghost, which the winner text later shows as 0/1.
    Series(1, 0, 1);
    ghosts.Add(1);
    engine::GameObject* ghost = ghosts.SpawnedGhosts().front();
    GhostRun run;
    run.Nickname = "Vex";
    runs->runs[ghost] = run;
    RaceMiddleResultsPanel* panel = Middle();
    panel->ShowPanel(false);
    Frames(1);
    EXPECT_EQ(panel->WaitGhostTimer.Get()->text(), "30:00");
    Seconds(15.0f);
    EXPECT_EQ(panel->_panelState, MiddleResultPanelState::IdleAwaitGhost);
    // The text is always two padded digits on each side, so comparing strings orders them as
    // times. About 15 s are left here.
    EXPECT_LT(panel->WaitGhostTimer.Get()->text(), "15:10");
    Seconds(15.2f);  // the countdown below 0: the await texts hide over 2 s
    EXPECT_EQ(panel->_panelState, MiddleResultPanelState::HideAwaitGhost);
    Seconds(2.1f);
    ASSERT_EQ(panel->_panelState, MiddleResultPanelState::IdleWinner);
    // Nobody reported a finish: the spawned ghost's rider is named.
    EXPECT_EQ(panel->WinnerTextNickname.Get()->text().rfind("Vex", 0), 0u);
    EXPECT_EQ(panel->WinnerTextResult.Get()->text(), "0/1");
    // The winner is already on show, so this must neither restart the hiding nor change the state.
    panel->GhostFinished(ghost);  // a late finish only joins the list
    EXPECT_EQ(panel->_panelState, MiddleResultPanelState::IdleWinner);
    EXPECT_EQ(panel->FinishedGhosts.size(), 1u);
    // The winner came up about 32 s in: 30 s of waiting and 2 s of hiding. This step ends near
    // 34.8 s, just short of the three seconds, and the next 0.4 s goes past them.
    Seconds(2.5f);
    EXPECT_EQ(level.nextRaces, 0);
    Seconds(0.4f);
    EXPECT_EQ(level.nextRaces, 1);
    // Well past the request, the count must stay at one: a repeat would skip a race.
    Seconds(5.0f);
    EXPECT_EQ(level.nextRaces, 1);
    EXPECT_TRUE(panel->FinishedGhosts.empty());
}

TEST_F(ResultPanels, MiddlePanelAfterTheGhostsFinishHidesAtOnce) {
    Series(1, 1, 0);
    ghosts.Add(1);
    RaceMiddleResultsPanel* panel = Middle();
    panel->ShowPanel(true);
    Frames(2);
    // The report ends the wait after two frames instead of 30 s, and the state changes within the
    // call itself, before another frame runs.
    panel->GhostFinished(ghosts.SpawnedGhosts().front());
    EXPECT_EQ(panel->_panelState, MiddleResultPanelState::HideAwaitGhost);
    // Two seconds of hiding and three of the winner, each with a tenth to spare.
    Seconds(2.1f + 3.1f);
    EXPECT_EQ(level.nextRaces, 1);
}

TEST_F(ResultPanels, FmxContinueAsksForTheNextRaceOncePerShowing) {
    Series(2, 1, 0);
    auto* panel = engine::GameObject::Create("Round")->AddComponent<FmxFinPanel>();
    // Both results are left at their defaults, since only the timing and the number of requests
    // matter here.
    FmxWinResult player, ghost;
    panel->ShowPanel(player, ghost);
    EXPECT_FLOAT_EQ(panel->_countdownTimer, FmxFinPanel::kCountdownSeconds);
    panel->OnContinueClick();
    Frames(2);
    // The first tap has already asked or is about to, so this one must not add a request. Two
    // requests would make the count below 2.
    panel->OnContinueClick();  // a second tap while the fade runs
    Seconds(1.0f);
    EXPECT_EQ(level.nextRaces, 1);
    // The next showing continues by its countdown after 10 s.
    panel->ShowPanel(player, ghost);
    // The count moves from 1 to 2 without a tap, which also shows that ShowPanel lifts the block
    // the last Continue left behind.
    Seconds(10.5f);
    EXPECT_EQ(level.nextRaces, 2);
}

TEST_F(ResultPanels, FinalPanelPlaysItsSequenceOnTheClock) {
    engine::GameObject* node = engine::GameObject::Create("Final");
    auto* panel = node->AddComponent<RaceResultsPanel>();
    auto* sequence = node->AddComponent<ResultPanelTwinnableActions>();
    sequence->_centerText = Label(node);
    engine::GameObject* mirrored = engine::GameObject::Create("Mirrored");
    // Objects in this list are flipped by a negative x scale when the result is a loss.
    sequence->_AllWinDependies = {mirrored};
    for (int i = 0; i < 2; ++i) {
        auto* column = engine::GameObject::Create("Column")->AddComponent<ResultRiderPanel>();
        column->CollectedCoins = Label(column->gameObject());
        column->CollectedTrophies = Label(column->gameObject());
        // Results are matched to columns by position: the first entry passed to ShowPanel fills
        // column 0, the second column 1. Here that puts the loser at 0 and the winner at 1.
        panel->RidersResultPanels.emplace_back(column);
    }
    RiderResultData lost;
    lost.CollectedCoins = -50;
    lost.CollectedTrophies = -5;
    RiderResultData won;
    won.Winner = true;
    won.CollectedCoins = 50;
    won.CollectedTrophies = 15;
    panel->ShowPanel({lost, won});
    EXPECT_LT(mirrored->transform()->localScale().x, 0.0f);  // mirrored after a loss
    // The checks at 0.9 s and 1.1 s close in on the moment the coins line is logged, about one
    // second in.
    Seconds(0.9f);
    EXPECT_FALSE(log->Contains("Results panel: coins"));
    Seconds(0.2f);
    EXPECT_TRUE(log->Contains("Results panel: coins"));
    Seconds(2.6f);  // 3.7 s: the caption is typed from 2.5 s over 1 s
    EXPECT_EQ(sequence->_centerText.Get()->text(), "COLLECTED COINS");
    Seconds(2.5f);  // 6.2 s: the coins counted from 4.5 s over 1.5 s
    EXPECT_EQ(panel->RidersResultPanels[0].Get()->CollectedCoins.Get()->text(), "-50");
    EXPECT_EQ(panel->RidersResultPanels[1].Get()->CollectedCoins.Get()->text(), "+50");
    EXPECT_FALSE(log->Contains("Results panel: home button"));
    // Together the steps come to 7.6 s. The home button was not there at 6.2 s, so it must appear
    // between the two checks, with the trophies fully counted by then.
    Seconds(1.4f);  // 7.6 s
    EXPECT_TRUE(log->Contains("Results panel: home button"));
    EXPECT_EQ(panel->RidersResultPanels[0].Get()->CollectedTrophies.Get()->text(), "-5");
    EXPECT_EQ(panel->RidersResultPanels[1].Get()->CollectedTrophies.Get()->text(), "+15");
}

TEST_F(ResultPanels, EveryThirdSeriesEndShowsAnInterstitial) {
    // Two rounds of three show that the count starts over after an ad, and does not show one at
    // every end from the third on.
    const bool expected[] = {false, false, true, false, false, true};
    for (bool ad : expected) EXPECT_EQ(SeriesEnd::ShowAdsAfterRace(), ad);
    EXPECT_EQ(rewards->ads, 2);
    // The stored counter is back at 0 after the sixth end. The default of -1 tells a missing key
    // from a real 0.
    EXPECT_EQ(engine::storage::PlayerPrefs::GetInt("AdsRaceCounter", -1), 0);
}

}  // namespace
}  // namespace mx::test
