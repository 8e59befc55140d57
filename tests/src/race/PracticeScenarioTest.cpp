// The practice scenario: a restart rebuilds the rider under the crossfade, the start needs no ghost
// spawner and no banner, and only the special mode's first start plays the intro.
#include "src/race/LevelScenarioPractice.h"
#include "tests/src/race/RaceFixture.h"

namespace mx::test {
namespace {

class PracticeScenario : public RaceFixture {
protected:
    void Practice(PlayMode mode) {
        BuildStart();
        practice = scenario->gameObject()->AddComponent<LevelScenarioPractice>();
        scenario->set_enabled(false);
        practice->Init(&level, LevelDisciplineMode::FMX);
        level.scenario = practice;
        GameLevel track("t1", "", "Air Park", 1, 1, 0, 0);
        Loader::Instance()->set_LoadingTrackLevel(
            std::make_shared<TrackLevelInfo>(mode, std::nullopt, track, true, std::function<void()>()));
    }
    LevelScenarioPractice* practice = nullptr;
};

TEST_F(PracticeScenario, ARestartRebuildsTheRiderUnderTheFadeAndStartsWithoutGhostsOrBanner) {
    Practice(PlayMode::Multiplayer);
    IGhostSpawner::set_Current(nullptr);
    level.Restart();
    Frames(static_cast<int>(0.25f / kRaceDt));
    EXPECT_EQ(level.rider.Get(), nullptr);  // still fading in
    Frames(static_cast<int>(0.1f / kRaceDt));
    ASSERT_NE(level.rider.Get(), nullptr);
    ASSERT_EQ(start->CurrentInitialRaceState(), InitialRaceState::CinematicIntro);
    start->SkipIntro();
    ASSERT_TRUE(RunUntil(InitialRaceState::AwaitAllReady, 1.0f));
    // The player is confirmed after 5 s; nothing waits for a ghost.
    EXPECT_FALSE(RunUntil(InitialRaceState::AllReady, 4.8f));
    EXPECT_TRUE(RunUntil(InitialRaceState::InRace, 5.0f));
    EXPECT_TRUE(banner.shown.empty());
    EXPECT_EQ(level.starts, 1);
}

TEST_F(PracticeScenario, OnlyTheSpecialModesFirstStartPlaysTheIntro) {
    Practice(PlayMode::SpecialVesk);
    EXPECT_FALSE(practice->CheckSkipIntro());
    EXPECT_TRUE(practice->CheckSkipIntro());
    Practice(PlayMode::Multiplayer);
    EXPECT_TRUE(practice->CheckSkipIntro());
}

}  // namespace
}  // namespace mx::test
