// The start sequence as the MX scenario runs it on the virtual clock: its states and timings after a
// restart, the player's readiness, the one-shot sounds and the start banner of each kind of race.
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "tests/src/race/RaceFixture.h"

namespace mx::test {
namespace {

using S = InitialRaceState;

// Logs each state the start sequence enters together with the game time, so a test can check both
// the order and the gaps. The log only grows: a test that runs the sequence more than once has to
// clear `entered` between runs.
class StartSequenceTest : public RaceFixture {
protected:
    // Every state entered, with the game time it was entered at.
    void Record() {
        start->StateChanged.Add([this](S s) { entered.emplace_back(s, engine::Time::time()); });
    }
    // Gives the first entry into the state, not the latest, and -1 when it was never entered. A
    // difference of two results is a duration only if both states were reached.
    float EnteredAt(S s) const {
        for (const auto& [state, at] : entered) {
            if (state == s) return at;
        }
        return -1.0f;
    }
    std::vector<S> States() const {
        std::vector<S> out;
        for (const auto& e : entered) out.push_back(e.first);
        return out;
    }
    std::vector<std::pair<S, float>> entered;
};

TEST_F(StartSequenceTest, ARestartRunsEveryStateInOrderWithItsTimings) {
    BuildStart();
    ghosts.Add(2);
    Series(1);
    Record();
    // The second round restarts the same objects, so anything the first one left behind in the
    // sequence would show up as a missing state or a wrong timing.
    for (int round = 0; round < 2; ++round) {
        entered.clear();
        level.Restart();
        EXPECT_EQ(start->CurrentInitialRaceState(), S::CinematicIntro);
        Frames(2);
        EXPECT_EQ(start->CurrentInitialRaceState(), S::CinematicIntro) << "the intro waits for its camera";
        start->SkipIntro();
        ASSERT_TRUE(RunUntil(S::InRace)) << "round " << round;
        EXPECT_EQ(States(), (std::vector<S>{S::CinematicIntro, S::InitStartTextInfo, S::StartTextsInfoProcessView,
                                            S::CallGhostsReadyAtRandomTime, S::AwaitAllReady, S::AllReady, S::RedState,
                                            S::GreenState, S::InRace}));
        const float banner = EnteredAt(S::CallGhostsReadyAtRandomTime) - EnteredAt(S::StartTextsInfoProcessView);
        // Entry times are frame times, so a delay can only be measured to the nearest frames; the
        // slack is given in multiples of the frame length for that reason.
        EXPECT_NEAR(banner, 3.5f, 1.5f * kRaceDt);
        // Nobody pressed the accelerator: the player is confirmed 5 s into the wait, the ghosts long before.
        const float wait = EnteredAt(S::AllReady) - EnteredAt(S::AwaitAllReady);
        EXPECT_NEAR(wait, 5.0f, 2.5f * kRaceDt);
        for (engine::GameObject* g : ghosts.SpawnedGhosts()) EXPECT_TRUE(g->GetComponent<IsReadyToRace>()->IsReady);
        const float redLight = EnteredAt(S::GreenState) - EnteredAt(S::RedState);
        // The red light has no single expected length, only a range of 2 to 4 s. The lower bound
        // is exact, and only the upper one gets slack for the frame in which the wait is noticed
        // to be over.
        EXPECT_GE(redLight, 2.0f);
        EXPECT_LE(redLight, 4.0f + 1.5f * kRaceDt);
        EXPECT_EQ(level.starts, round + 1);
        EXPECT_TRUE(green->activeSelf());
        EXPECT_TRUE(start->AllowWheelsAccelleration());
        Frames(70);  // the lights go 1 s after the green
        EXPECT_FALSE(green->activeSelf());
        EXPECT_FALSE(red->activeSelf());
        for (auto& g : ghosts.ghosts) g->GetComponent<IsReadyToRace>()->IsReady = false;  // the next race's ghosts
    }
    // The list of sounds is not cleared between the rounds, so two restarts leave two red and
    // green pairs, and likewise two banners.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"TimerRed", "TimerGreen", "TimerRed", "TimerGreen"}));
    EXPECT_EQ(banner.shown.size(), 2u);
}

TEST_F(StartSequenceTest, ThePlayerIsReadyOnlyByAPressWhileReadinessIsAwaited) {
    BuildStart();
    Series(1);
    Record();
    level.Restart();
    engine::GameObject* cloud = engine::GameObject::Create("Cloud");
    engine::GameObject* patch = engine::GameObject::Create("Buttpatch");
    patch->transform()->SetParent(level.rider->transform(), false);
    IsReadyToRace* player = level.rider->GetComponent<IsReadyToRace>();
    player->isAwaitReadyCloud = cloud;
    start->SkipIntro();
    Frames(10);
    ASSERT_EQ(start->CurrentInitialRaceState(), S::StartTextsInfoProcessView);
    // The key is pressed once and not released in this test, so it is still held when the banner
    // ends and the wait for readiness begins.
    engine::Input::InjectKey(engine::KeyCode::UpArrow, true);
    Frames(2);
    EXPECT_FALSE(cloud->activeSelf()) << "the press hides the cloud";
    EXPECT_FALSE(player->IsReady) << "but the banner is no time to get ready";
    ASSERT_TRUE(RunUntil(S::AllReady));
    // Held through the banner, the press confirms the player in the wait's first frames.
    EXPECT_LT(EnteredAt(S::AllReady) - EnteredAt(S::AwaitAllReady), 3.0f * kRaceDt);
    EXPECT_TRUE(player->IsReady);
    EXPECT_FALSE(start->AllowWheelsAccelleration()) << "no driving before the race";
}

TEST_F(StartSequenceTest, AStateEnteredTwicePlaysItsSoundOnce) {
    BuildStart();
    struct Case {
        std::vector<S> states;
        std::vector<std::string> sounds;
        bool tutorial;
    };
    // A sound belongs to a change of state, not to a call: Red, Red plays once, while Red,
    // AllReady, Red plays twice because the state was left in between. A tutorial level plays
    // nothing.
    const std::vector<Case> cases = {
        {{S::RedState, S::RedState}, {"TimerRed"}, false},
        {{S::RedState, S::AllReady, S::RedState}, {"TimerRed", "TimerRed"}, false},
        {{S::GreenState, S::GreenState, S::InRace}, {"TimerGreen"}, false},
        {{S::RedState, S::GreenState, S::RedState}, {"TimerRed", "TimerGreen", "TimerRed"}, false},
        {{S::RedState, S::GreenState}, {}, true},
    };
    for (const Case& c : cases) {
        // Going back to None makes the first state of each row a real change. The first row ends
        // in RedState and the second begins with it, so without this step its first sound would be
        // missing.
        start->SetRaceState(S::None);
        start->isTutorialLevel = c.tutorial;
        sounds->played.clear();
        int redEvents = 0;
        auto counted = start->RedStateEvent.Add([&redEvents] { ++redEvents; });
        for (S s : c.states) start->SetRaceState(s);
        // The handler refers to `redEvents`, which lives for one pass of the loop, so it has to be
        // removed before the pass ends and the next row raises the event again.
        start->RedStateEvent.Remove(counted);
        EXPECT_EQ(sounds->played, c.sounds);
        // The expected count comes from the row itself: a RedState counts when it is first or
        // follows a different state, so Red, AllReady, Red gives 2. The tutorial row expects 1 as
        // well, since it mutes the sound but not the event.
        int reds = 0;
        for (std::size_t i = 0; i < c.states.size(); ++i)
            reds += c.states[i] == S::RedState && (i == 0 || c.states[i - 1] != S::RedState);
        EXPECT_EQ(redEvents, reds);
    }
}

TEST_F(StartSequenceTest, TheBannerNamesTheRoundTheLastRaceAndASuddenDeath) {
    BuildStart();
    struct Case {
        int race, wins, ghostWins;
        const char* banner;
        bool skipsIntro;
    };
    // Race 2 at 1:0 is still one of the two regular rounds and goes straight in without the intro.
    // Race 3 at 1:1 lies beyond them, so the banner drops the track name and the round count, and
    // the intro is shown again.
    const Case cases[] = {
        {1, 0, 0, "WHOOPS VALLEY / ROUND 1/2", false},
        {2, 1, 0, "WHOOPS VALLEY / ROUND 2/2", true},
        {3, 1, 1, "SUDDEN DEATH / FINAL ROUND", false},
    };
    for (const Case& c : cases) {
        Series(c.race, c.wins, c.ghostWins);
        banner.shown.clear();
        scenario->ShowLevelInfoView();
        EXPECT_EQ(banner.shown, std::vector<std::string>{c.banner}) << "race " << c.race;
        EXPECT_EQ(scenario->CheckSkipIntro(), c.skipsIntro) << "race " << c.race;
    }
    Loader::Instance()->set_LoadingTrackLevel(nullptr);
    banner.shown.clear();
    scenario->ShowLevelInfoView();
    EXPECT_TRUE(banner.shown.empty()) << "a scene without a series shows none";
}

TEST_F(StartSequenceTest, ATutorialLevelShortensTheStartAndShowsNoBanner) {
    BuildStart(/*tutorial=*/true);
    scenario->Init(&level, LevelDisciplineMode::MX);
    Series(1);
    Record();
    start->SetRaceState(S::InitStartTextInfo);
    ASSERT_TRUE(RunUntil(S::InRace, 2.0f));
    EXPECT_TRUE(banner.shown.empty());
    EXPECT_TRUE(sounds->played.empty());
    // An ordinary start holds the banner for 3.5 s and the red light for 2 to 4 s; here both
    // shrink to about 0.1 s.
    EXPECT_NEAR(EnteredAt(S::CallGhostsReadyAtRandomTime) - EnteredAt(S::StartTextsInfoProcessView), 0.1f,
                1.5f * kRaceDt);
    EXPECT_NEAR(EnteredAt(S::GreenState) - EnteredAt(S::RedState), 0.1f, 1.5f * kRaceDt);
    EXPECT_EQ(EnteredAt(S::AwaitAllReady), -1.0f) << "a tutorial waits for nobody";
}

}  // namespace
}  // namespace mx::test
