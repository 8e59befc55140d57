// The FMX scenario's turns on the virtual clock: who rides first and when the ramp is chosen, by race
// of the series; only the rider of the turn is spawned and only the player's turn recorded; the turn
// order through the sudden death; a turn ending by the ghost's finish or the countdown.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/IPathSelector.h"
#include "src/race/ISelectTurn.h"
#include "src/race/ISuddenDeathTrack.h"
#include "src/race/LevelScenarioFMX.h"
#include "src/race/finish/EndPoint.h"
#include "src/race/finish/LapCounter.h"
#include "tests/src/race/RaceFixture.h"

namespace mx::test {
namespace {

using S = InitialRaceState;

class RecordedTurnPanel final : public ISelectTurn {
public:
    void ShowPanel(bool isPlayerTurn, float rotateTime) override {
        shown.push_back(isPlayerTurn);
        spin = rotateTime;
    }
    void AwaitGhostSelectPath() override { ++awaitingGhost; }
    std::vector<bool> shown;
    float spin = 0.0f;
    int awaitingGhost = 0;
};

class RecordedPaths final : public IPathSelector {
public:
    void SetCurrent() override { ++setCurrent; }
    void ShowPanel() override { ++panels; }
    void RandomSelect() override { ++randoms; }
    int CurrentPath() const override { return 0; }
    engine::Event<>& OnNextClick() override { return next; }
    engine::Event<> next;
    int setCurrent = 0, panels = 0, randoms = 0;
};

class InstantBuild final : public ISuddenDeathTrack {
public:
    void BuildSuddenDeath(std::function<void()> done) override {
        ++builds;
        done();
    }
    int builds = 0;
};

class FmxScenarioTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        ISelectTurn::set_Current(&turnPanel);
        IPathSelector::set_Current(&paths);
        ISuddenDeathTrack::set_Current(&builder);
        BuildStart();
        // The FMX scenario in place of the MX one, with the race clock it counts down on.
        engine::Object::DestroyImmediate(scenario);
        scenario = nullptr;
        engine::GameObject* clock = engine::GameObject::Create("Clock");
        clock->AddComponent<GameTimer>();
        clock->AddComponent<GameTimerController>();
        fmx = engine::GameObject::Create("FmxLevel")->AddComponent<LevelScenarioFMX>();
        fmx->Init(&level, LevelDisciplineMode::FMX);
        level.scenario = fmx;
        // The ghost spawner's part: at every (re)start the old ghost goes and one comes when asked for.
        spawner_ = IRaceLevel::OnLevelRestartedStatic().Add([this] {
            ghosts.DestroyAllGhosts();
            if (spawnGhost && fmx->CheckSpawnGhost()) {
                ghosts.Add(1);
                ghosts.spawnedEvent.Invoke();
            }
        });
        level.finishedEvent.Add([this] { turns.push_back(fmx->PlayerTurn()); });
    }
    void TearDown() override {
        IRaceLevel::OnLevelRestartedStatic().Remove(spawner_);
        ISelectTurn::set_Current(nullptr);
        IPathSelector::set_Current(nullptr);
        ISuddenDeathTrack::set_Current(nullptr);
        RaceFixture::TearDown();
    }
    // An FMX series of the first FMX division's kind at race `race`.
    static void FmxSeries(int race, int wins = 0, int ghostWins = 0) {
        GameLevel track("fmx_t1", "", "Canyon Air", 1, static_cast<int>(LevelDisciplineMode::FMX), 0, 0);
        auto series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::nullopt, track, false,
                                                       std::function<void()>());
        series->set_CurrentRacing(race);
        for (int i = 0; i < wins; ++i) series->SetRaceResult(true);
        for (int i = 0; i < ghostWins; ++i) series->SetGhostRaceResult(true);
        Loader::Instance()->set_LoadingTrackLevel(series);
    }
    static TrackLevelInfo* Series() { return Loader::Instance()->LoadingTrackLevel().get(); }
    // The next draw of the engine's random stream gives this side the turn.
    static void NextDrawGives(bool playerTurn) {
        for (int seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if (LevelScenarioFMX::DrawnPlayerTurn(engine::Random::value(), false) == playerTurn) {
                engine::Random::InitState(seed);
                return;
            }
        }
    }
    // The intro camera's part: the intro ends as soon as it is entered.
    bool RideToGreen(float limit = 30.0f) {
        for (int i = 0; i < static_cast<int>(limit / kRaceDt); ++i) {
            if (start->CurrentInitialRaceState() == S::CinematicIntro) start->SkipIntro();
            if (start->CurrentInitialRaceState() == S::AwaitAllReady && level.rider)
                level.rider->GetComponent<IsReadyToRace>()->ConfirmIsReady();
            if (start->CurrentInitialRaceState() == S::InRace) return true;
            Frames(1);
        }
        return false;
    }
    GameTimer* Clock() const { return GameTimerController::Instance()->GameTimer(); }

    RecordedTurnPanel turnPanel;
    RecordedPaths paths;
    InstantBuild builder;
    LevelScenarioFMX* fmx = nullptr;
    std::vector<bool> turns;  // whose turn each finished race was (true: the player's)
    engine::Delegate<void()> spawner_;
    bool spawnGhost = true;
};

TEST(FmxTurnRules, WhoDrawsChoosesARampAndSeesTheIntroByRace) {
    struct Row {
        int race;
        bool drawsTurn, choosesPath, skipsIntro;
    };
    const Row rows[] = {{1, true, false, false}, {2, false, false, false}, {3, false, false, true},
                        {4, false, false, true}, {5, true, true, false},   {6, false, false, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(LevelScenarioFMX::DrawsTurn(r.race), r.drawsTurn) << "race " << r.race;
        EXPECT_EQ(LevelScenarioFMX::ChoosesPath(r.race), r.choosesPath) << "race " << r.race;
        EXPECT_EQ(LevelScenarioFMX::SkipsIntro(r.race), r.skipsIntro) << "race " << r.race;
    }
    struct Draw {
        float value;
        bool debug, playerTurn;
    };
    const Draw draws[] = {
        {0.0f, false, false}, {0.5f, false, false}, {0.5001f, false, true}, {1.0f, false, true}, {0.0f, true, true}};
    for (const Draw& d : draws)
        EXPECT_EQ(LevelScenarioFMX::DrawnPlayerTurn(d.value, d.debug), d.playerTurn) << "value " << d.value;
}

TEST_F(FmxScenarioTest, TheFirstRaceDrawsTheTurnBeforeAnyoneIsSpawned) {
    for (const bool playerFirst : {true, false}) {
        FmxSeries(1);
        turnPanel.shown.clear();
        NextDrawGives(playerFirst);
        level.Restart();
        EXPECT_EQ(start->CurrentInitialRaceState(), S::SelectTurn);
        Frames(1);
        ASSERT_EQ(turnPanel.shown, std::vector<bool>{playerFirst});
        EXPECT_FLOAT_EQ(turnPanel.spin, 3.0f);
        EXPECT_EQ(start->CurrentInitialRaceState(), S::AwaitSelectTurn);
        // Nobody rides while the panel is shown, for 4.5 s when the player goes first, 4 s otherwise.
        const float panel = playerFirst ? 4.5f : 4.0f;
        Frames(static_cast<int>((panel - 0.1f) / kRaceDt));
        EXPECT_EQ(level.rider.Get(), nullptr);
        EXPECT_TRUE(ghosts.SpawnedGhosts().empty());
        ASSERT_TRUE(RideToGreen());
        EXPECT_EQ(level.rider.Get() != nullptr, playerFirst);
        EXPECT_EQ(ghosts.SpawnedGhosts().size(), playerFirst ? 0u : 1u);
        EXPECT_EQ(fmx->CheckStartRec(), playerFirst) << "only the player's turn is recorded";
        EXPECT_EQ(fmx->CheckSpawnGhost(), !playerFirst);
        EXPECT_TRUE(Clock()->IsCountdown());
        EXPECT_FLOAT_EQ(Clock()->CurrentTime(), 90.0f);
    }
}

TEST_F(FmxScenarioTest, ARestartDuringTheTurnPanelOrItsFadeStartsTheTurnOnce) {
    FmxSeries(1);
    NextDrawGives(true);
    level.Restart();
    Frames(static_cast<int>(4.6f / kRaceDt));  // the panel has gone, the fade into the turn runs
    ASSERT_EQ(start->CurrentInitialRaceState(), S::AwaitSelectTurn);
    int spawns = 0;
    level.spawned.Add([&spawns] { ++spawns; });
    NextDrawGives(true);
    level.Restart();  // the restart button: a new draw, the old fade's turn never starts
    Frames(static_cast<int>(6.0f / kRaceDt));
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(turnPanel.shown.size(), 2u);
}

TEST_F(FmxScenarioTest, TheSuddenDeathDrawsAgainChoosesTheRampAndGivesRaceSixToTheOtherSide) {
    // Round 2 ends level: the sudden-death track is built and race 5 starts with a new draw.
    for (const bool playerFirst : {true, false}) {
        FmxSeries(4, 1, 1);
        turnPanel = {};
        paths.setCurrent = paths.panels = paths.randoms = 0;
        builder.builds = 0;
        NextDrawGives(playerFirst);
        fmx->NextRace();
        EXPECT_EQ(builder.builds, 1);
        EXPECT_EQ(Series()->CurrentRacing(), 5);
        EXPECT_TRUE(Series()->IsSuddenDeath());
        Frames(1);
        ASSERT_EQ(turnPanel.shown, std::vector<bool>{playerFirst});
        ASSERT_TRUE(RunUntil(S::AwaitSelectPath, 6.0f));
        if (playerFirst) {
            // The player's ramp panel: the current ramp again, then the panel; its Next starts the turn.
            EXPECT_EQ(paths.setCurrent, 1);
            EXPECT_EQ(paths.panels, 1);
            EXPECT_EQ(turnPanel.awaitingGhost, 0);
            Frames(60 * 8);
            EXPECT_EQ(start->CurrentInitialRaceState(), S::AwaitSelectPath) << "the player's choice is waited for";
            paths.next.Invoke();
        } else {
            // The ghost picks a ramp at random 3 to 7 s later, behind the fade.
            EXPECT_EQ(paths.panels, 0);
            EXPECT_EQ(turnPanel.awaitingGhost, 1);
            Frames(static_cast<int>(2.9f / kRaceDt));
            EXPECT_EQ(paths.randoms, 0);
            ASSERT_TRUE(RunUntil(S::CinematicIntro, 5.0f));
            EXPECT_EQ(paths.randoms, 1);
            paths.next.Invoke();  // a late confirmation of the panel starts nothing more
        }
        EXPECT_EQ(start->CurrentInitialRaceState(), S::CinematicIntro);
        ASSERT_TRUE(RideToGreen());
        EXPECT_EQ(level.rider.Get() != nullptr, playerFirst);
        EXPECT_EQ(fmx->PlayerTurn(), playerFirst);
        EXPECT_EQ(banner.shown.back(), "SUDDEN DEATH / FINAL ROUND");
        // Race 6 keeps the ramp and goes to the other side at once: no draw, no ramp panel.
        fmx->NextRace();
        EXPECT_EQ(Series()->CurrentRacing(), 6);
        EXPECT_EQ(fmx->PlayerTurn(), !playerFirst);
        EXPECT_EQ(start->CurrentInitialRaceState(), S::CinematicIntro);
        EXPECT_EQ(turnPanel.shown.size(), 1u);
        EXPECT_EQ(paths.panels, playerFirst ? 1 : 0);
        ASSERT_TRUE(RideToGreen());
        EXPECT_EQ(level.rider.Get() != nullptr, !playerFirst);
        EXPECT_FALSE(Series()->NotLastRace());
    }
}

TEST_F(FmxScenarioTest, AGhostsTurnWithoutAGhostGoesStraightOnToRunOutItsCountdown) {
    FmxSeries(2);
    fmx->_playerTurn = false;
    spawnGhost = false;  // no ghost data: the spawner spawns nobody
    level.Restart();
    EXPECT_EQ(start->CurrentInitialRaceState(), S::CinematicIntro);
    ASSERT_TRUE(RunUntil(S::InRace, 15.0f)) << "nobody ended the intro";
    EXPECT_EQ(level.rider.Get(), nullptr);
    Frames(static_cast<int>(90.5f / kRaceDt));
    EXPECT_EQ(level.finishes, 1);
    EXPECT_EQ(banner.shown.back(), " / Round 2/2") << "no ghost, no name";
}

TEST_F(FmxScenarioTest, TheLapCounterFollowsWhoeverRidesTheTurn) {
    engine::GameObject* end = engine::GameObject::Create("EndPoint");
    end->transform()->set_position({40.0f, 0.0f, 0.0f});
    end->AddComponent<EndPoint>();
    auto* laps = engine::GameObject::Create("Laps")->AddComponent<LapCounter>();
    Frames(1);  // Start listens to the level and the spawner
    for (const bool playerTurn : {false, true}) {
        FmxSeries(playerTurn ? 2 : 3);
        fmx->_playerTurn = playerTurn;
        level.Restart();
        ASSERT_TRUE(RideToGreen());
        engine::GameObject* rider = playerTurn ? level.rider.Get() : ghosts.SpawnedGhosts().front();
        rider->transform()->set_position({20.0f, 0.0f, 0.0f});
        Frames(1);
        EXPECT_FLOAT_EQ(laps->trackProgress, 0.5f) << (playerTurn ? "the player's turn" : "the ghost's turn");
    }
}

TEST_F(FmxScenarioTest, TurnsAlternateAndEndByTheGhostsFinishOrTheCountdown) {
    PrefsHelper::SetString(PrefsKeys::NicknameKey, "Vesna");
    ghosts.nickname = "Sable";
    FmxSeries(1);
    NextDrawGives(false);
    level.Restart();
    ASSERT_TRUE(RideToGreen());
    ASSERT_FALSE(fmx->PlayerTurn());
    EXPECT_EQ(banner.shown.back(), "Sable TURN / Round 1/2");
    // The ghost's run ends: its turn ends with it.
    fmx->GhostFinished(ghosts.SpawnedGhosts().front());
    Frames(1);
    EXPECT_EQ(level.finishes, 1);
    for (int race = 2; race <= 4; ++race) {
        fmx->NextRace();
        EXPECT_EQ(Series()->CurrentRacing(), race);
        ASSERT_TRUE(RideToGreen());
        EXPECT_EQ(fmx->PlayerTurn(), race % 2 == 0) << "race " << race;
        EXPECT_EQ(banner.shown.back(),
                  std::string(race % 2 == 0 ? "Vesna" : "Sable TURN") + " / Round " + (race == 3 ? "1" : "2") + "/2");
        EXPECT_EQ(level.rider.Get() != nullptr, fmx->PlayerTurn());
        // The 90 s run out: the turn ends, whoever rides.
        Frames(static_cast<int>(89.0f / kRaceDt));
        EXPECT_EQ(level.finishes, race - 1);
        Frames(static_cast<int>(1.5f / kRaceDt));
        EXPECT_EQ(level.finishes, race) << "race " << race;
        EXPECT_TRUE(Clock()->IsTimeUp());
    }
    EXPECT_EQ(turns, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(log->Contains(engine::LogType::Error, ""));
}

}  // namespace
}  // namespace mx::test
