// The FMX results over a whole series: each run recorded by whose turn it was, each round judged by
// criterion wins (ties to both), the round panel moving on, and a level series going to the player.
#include "src/race/TrackLevelInfo.h"
#include "src/race/results/FmxFinPanel.h"
#include "src/race/results/IFmxTurn.h"
#include "src/race/results/IGhostRuns.h"
#include "src/race/results/IResultsDivisions.h"
#include "src/race/results/IRiderPortraits.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/race/results/RaceResultsControllerFMX.h"
#include "src/race/scoring/ScoreController.h"
#include "tests/src/race/RaceFixture.h"

namespace mx::test {
namespace {

class Turn final : public engine::MonoBehaviour, public IFmxTurn {
public:
    bool IsPlayerTurn() const override { return player; }
    bool player = true;
};

class OneGhostRun final : public IGhostRuns {
public:
    std::optional<GhostRun> RunOf(engine::GameObject*) override { return run; }
    void ZeroScores(engine::GameObject*) override { run = GhostRun{}; }
    GhostRun run;
};

class FmxResults : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        AllServices::Container().RegisterSingle<IGhostRuns>(std::shared_ptr<IGhostRuns>(runs));
        AllServices::Container().RegisterSingle<IResultsDivisions>(nullptr);
        AllServices::Container().RegisterSingle<IRiderPortraits>(nullptr);
        AllServices::Container().RegisterSingle<IRatingSystem>(nullptr);
        GameLevel track("f1", "", "Air Park", 1, static_cast<int>(LevelDisciplineMode::FMX), 0, 0);
        series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::nullopt, track, false,
                                                  std::function<void()>());
        Loader::Instance()->set_LoadingTrackLevel(series);
        ghosts.Add(1);
        level.score = engine::GameObject::Create("Score")->AddComponent<ScoreController>();
        turn = engine::GameObject::Create("Turn")->AddComponent<Turn>();
        engine::GameObject* node = engine::GameObject::Create("Results");
        round = engine::GameObject::Create("Round")->AddComponent<FmxFinPanel>();
        results = node->AddComponent<RaceResultsControllerFMX>();
        results->FmxFinPanel_ = round;
        results->RaceCompleteEvent.Add([this](bool won) { completed.push_back(won); });
        Frames(1);
    }
    // One run of the side whose turn it is, then the round panel's way to the next race.
    void Run(bool player, int flow, int style) {
        turn->player = player;
        if (player) {
            level.score->TotalFlowRace = flow;
            level.score->TotalStylePointsRace = style;
        } else {
            runs->run.Flow = flow;
            runs->run.Style = style;
        }
        level.finishedEvent.Invoke();
        if (!completed.empty()) return;
        const int asked = level.nextRaces;
        for (int i = 0; i < static_cast<int>(12.0f / kRaceDt) && level.nextRaces == asked; ++i) Frames(1);
        ASSERT_EQ(level.nextRaces, asked + 1) << "race " << series->CurrentRacing();
        series->SetNextRacing();
    }

    std::shared_ptr<OneGhostRun> runs = std::make_shared<OneGhostRun>();
    std::shared_ptr<TrackLevelInfo> series;
    Turn* turn = nullptr;
    FmxFinPanel* round = nullptr;
    RaceResultsControllerFMX* results = nullptr;
    std::vector<bool> completed;
};

TEST_F(FmxResults, RoundsGoByCriterionWinsAndALevelSeriesToThePlayer) {
    Run(true, 10, 10);  // round 1: the ghost wins every criterion but the three ties
    Run(false, 200, 200);
    EXPECT_EQ(series->RacingWins(), 0);
    EXPECT_EQ(series->GhostRacingWins(), 1);
    Run(false, 10, 10);  // round 2: the ghost rides first, the player takes it
    Run(true, 300, 300);
    EXPECT_EQ(series->RacingWins(), 1);
    EXPECT_EQ(series->GhostRacingWins(), 1);
    ASSERT_TRUE(series->NotLastRace()) << "level rounds lead to the sudden death";
    EXPECT_TRUE(completed.empty());
    // The sudden death: the player's Flow against the ghost's Style with equal sums: five criterion
    // wins each, a round to both.
    Run(true, 120, 50);
    Run(false, 100, 70);
    ASSERT_EQ(completed, std::vector<bool>{true}) << "a series that ends level goes to the player";
    EXPECT_EQ(series->RacingWins(), 2);
    EXPECT_EQ(series->GhostRacingWins(), 2);
    ASSERT_EQ(results->tList.size(), 2u);
    EXPECT_TRUE(results->tList[0].Winner);
    EXPECT_FALSE(results->tList[1].Winner);
}

}  // namespace
}  // namespace mx::test
