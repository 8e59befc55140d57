// A whole FMX series of the first FMX division in the composed game's track scene: the turn draw before
// anyone rides, then each race one side's turn alone on the track (the scripted rider in the player's,
// the opponent's ghost in the ghost's), the turns alternating, and with no round won the sudden death
// on the division's sudden-death track with its own draw and ramp choice, to the series' last race.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/LevelScenarioFMX.h"
#include "src/race/results/RaceResultsControllerFMX.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "tests/support/RaceScene.h"
#include "tests/support/StraightRun.h"

namespace mx::test {
namespace {

class FmxRaceTest : public RaceSceneTest {
protected:
    void SetUp() override {
        StartEngine("mx_fmx_race_");
        MultiplayerReplaysLoader::GhostData = StraightRun(8.0f);
        ASSERT_TRUE(LoadDivisionRace("1_3"));
        level_ = LevelManager::Instance();
        ASSERT_NE(level_, nullptr);
    }
    static InitialRaceState State() { return InitialRaceBehaviour::Instance()->CurrentInitialRaceState(); }

    LevelManager* level_ = nullptr;
};

TEST_F(FmxRaceTest, AnFmxSeriesPlaysItsTurnsAloneToTheSuddenDeathsLastRace) {
    auto* fmx = dynamic_cast<LevelScenarioFMX*>(level_->LevelScenario());
    ASSERT_NE(fmx, nullptr) << "an FMX division races with the FMX scenario";
    const std::shared_ptr<TrackLevelInfo> series = Loader::Instance()->LoadingTrackLevel();
    ASSERT_TRUE(series->HasDivision());
    ASSERT_TRUE(series->SuddenDeathLevel().has_value());
    int finishes = 0;
    level_->OnRaceFinished().Add([&finishes] { ++finishes; });
    // The turns alone: without the results nobody judges a round or moves the series on but the test.
    for (auto* results : engine::Object::FindObjectsOfType<RaceResultsControllerFMX>())
        engine::Object::Destroy(results);

    // The first race draws the turn before anyone is on the track.
    ASSERT_TRUE(RunUntil([] { return State() == InitialRaceState::AwaitSelectTurn; }, 20.0f));
    EXPECT_EQ(level_->PlayerCore(), nullptr);
    EXPECT_TRUE(IGhostSpawner::Current()->SpawnedGhosts().empty());

    struct Turn {
        bool player = false;
        bool playerRode = false, ghostRode = false;  // seen on the track in the race
        bool bothAtOnce = false;
        bool recorded = false;
        std::string waitingLabel;  // the lone ghost's HUD label
        std::string track;
    };
    std::vector<Turn> turns;
    bool pathAsked = false;
    for (int race = 1; race <= 6; ++race) {
        // The sudden death begins once its track is built.
        ASSERT_TRUE(RunUntil([&] { return series->CurrentRacing() == race; }, 30.0f)) << "race " << race;
        Turn turn;
        const bool done = RunUntil(
            [&] {
                if (State() == InitialRaceState::AwaitSelectPath) pathAsked = true;
                if (State() == InitialRaceState::InRace) {
                    const bool rider = level_->PlayerCore() != nullptr;
                    const bool ghost = !IGhostSpawner::Current()->SpawnedGhosts().empty();
                    turn.playerRode |= rider;
                    turn.ghostRode |= ghost;
                    turn.bothAtOnce |= rider && ghost;
                    turn.recorded = fmx->CheckStartRec();
                    const engine::GameObject* waiting = engine::GameObject::Find("PeepingGhostNick");
                    turn.waitingLabel = waiting != nullptr && waiting->activeSelf()
                                            ? waiting->GetComponent<engine::Text>()->text()
                                            : std::string();
                }
                return finishes == race;
            },
            120.0f);
        ASSERT_TRUE(done) << "race " << race << " never finished";
        turn.player = fmx->PlayerTurn();
        turn.track = series->GetCurrentLevelName();
        turns.push_back(turn);
        // No round is judged here: with no wins the series goes to the sudden death and ends after race 6.
        if (!series->NotLastRace()) break;
        level_->NextRace();
    }
    ASSERT_EQ(turns.size(), 6u);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const Turn& t = turns[i];
        SCOPED_TRACE("race " + std::to_string(i + 1));
        EXPECT_FALSE(t.bothAtOnce);
        EXPECT_EQ(t.playerRode, t.player);
        EXPECT_EQ(t.ghostRode, !t.player);
        EXPECT_EQ(t.recorded, t.player) << "only the player's turn is recorded";
        EXPECT_EQ(t.waitingLabel, t.player ? "" : "Sable turn. Please wait.");
        // Races 2, 3, 4 and 6 give the turn to the other side; 5 draws it again.
        if (i > 0 && i != 4) {
            EXPECT_NE(t.player, turns[i - 1].player);
        }
        EXPECT_EQ(t.track, i < 4 ? series->Level().Name : series->SuddenDeathLevel()->Name);
    }
    EXPECT_EQ(pathAsked, true) << "the sudden death's first turn chose a ramp";
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, ""));
}

}  // namespace
}  // namespace mx::test
