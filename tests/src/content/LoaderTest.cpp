/*
 * Drives the scene loader frame by frame and checks which scenes it loads and unloads, in what
 * order and mode. A request puts "Loading" and the target in a queue; the loading scene comes in
 * first, the scene before it goes, and the target follows once a short wait is over and the bundle
 * catalogue is ready or its time limit has passed. The other tests cover the track series carried
 * into the track scene, tutorial progress and the debug switches. StartGame() must come before the
 * loader is used, and it clears the load records, so they hold only what the test itself causes.
 */
#include "tests/support/ServiceNeighbours.h"
#include "src/content/Loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "src/content/DebugConfigs.h"
#include "src/content/IMenuLevelsLookup.h"
#include "src/frame/PrefsKeys.h"
#include "src/race/TrackLevelInfo.h"
#include "tests/src/content/LoaderFixture.h"

namespace mx {
namespace {

using Mode = engine::LoadSceneMode;
using LoaderTest = LoaderFixture;

TEST_F(LoaderTest, AdditiveTargetComesThroughTheLoadingSceneAndBothPreviousScenesGo) {
    Loader* loader = StartGame();
    // An object marked to survive loads, to show that unloading the previous scenes leaves such
    // objects alone.
    engine::GameObject* kept = engine::GameObject::Create("KeptAcrossLoads");
    engine::Object::DontDestroyOnLoad(kept);

    loader->LoadScene("Tutorial_v2");
    // Nothing has been loaded yet: the request only fills the queue, and the frames run by
    // Settle() work through it.
    EXPECT_EQ(loader->Queue(), (std::deque<std::string>{"Loading", "Tutorial_v2"}));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(loaded_, (std::vector<Load>{{"Loading", Mode::Additive}, {"Tutorial_v2", Mode::Additive}}));
    // "Start" goes while the loading scene is showing and "Loading" after the target is in.
    // Additive loads remove nothing themselves, so the loader has to unload both.
    EXPECT_EQ(unloaded_, (std::vector<std::string>{"Start", "Loading"}));
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Tutorial_v2"});
    EXPECT_EQ(loader->CurrentScene(), "Tutorial_v2");
    EXPECT_TRUE(loader->Queue().empty());
    EXPECT_EQ(Loader::Instance(), loader);  // the loader itself is kept
    EXPECT_NE(engine::GameObject::Find("KeptAcrossLoads"), nullptr);
}

TEST_F(LoaderTest, TrackSceneReplacesEverythingAndKeepsTheSeries) {
    Loader* loader = StartGame();
    bool calledBeforeLoad = false;
    auto series = std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::nullopt,
                                                   GameLevel("mx_track", "", "Track", 2, 0, 300, 0), false, nullptr);
    // The callback runs inside this call, before any frame, while "Start" is still the only scene.
    loader->LoadTrackScene(series, [&] { calledBeforeLoad = LoadedScenes() == std::vector<std::string>{"Start"}; });
    EXPECT_TRUE(calledBeforeLoad);
    ASSERT_TRUE(Settle());

    EXPECT_EQ(loaded_, (std::vector<Load>{{"Loading", Mode::Additive}, {"TracksGenerator", Mode::Single}}));
    // "Loading" goes with the single-mode load itself; the loader unloads nothing after it.
    EXPECT_EQ(unloaded_, (std::vector<std::string>{"Start", "Loading"}));
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"TracksGenerator"});
    // The very same series object is still held after the single-mode load, ready for the track
    // scene to pick up.
    EXPECT_EQ(loader->LoadingTrackLevel(), series);
    EXPECT_EQ(loader->PreviousScene(), "Loading");
}

TEST_F(LoaderTest, ModeRule) {
    struct Case {
        const char* name;
        Mode mode;
    };
    // Besides "TracksGenerator", the single-mode names here are those holding "D1". It may stand
    // anywhere, as "xD1" shows, while "d1" does not count.
    const Case cases[] = {
        {"TracksGenerator", Mode::Single},
        {"MX_D1_L1", Mode::Single},
        {"xD1", Mode::Single},
        {"Tutorial_v2", Mode::Additive},
        {"Practice_1", Mode::Additive},
        {"Splash", Mode::Additive},
        {"_MenuScene_fixShirtPant", Mode::Additive},
        {"d1", Mode::Additive},  // ordinal, case-sensitive
    };
    for (const Case& c : cases) EXPECT_EQ(Loader::ModeFor(c.name), c.mode) << c.name;
}

TEST_F(LoaderTest, LoadingSceneWaitsHalfASecondAndForTheBundleCatalogue) {
    Loader* loader = StartGame();
    catalogue_->ready = false;
    loader->LoadScene("Practice_1");
    EXPECT_TRUE(loader->IsNeedNextTip());
    // Waits for the loading scene to become active, so that the times below are counted from there
    // and not from the request.
    runtime_->RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Loading"; }, 5.0f);
    // 0.3 s is still within the half second, so the tip is wanted as before.
    runtime_->RunFor(0.3f);
    EXPECT_TRUE(loader->IsNeedNextTip());
    // Well past the half second the tip flag falls although the catalogue is not ready: the two
    // waits are separate, and only the catalogue now holds the scene.
    runtime_->RunFor(5.0f);
    EXPECT_FALSE(loader->IsNeedNextTip());
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Loading"});
    // "Loading" has left the queue, and the target stays in it until its own load can begin.
    EXPECT_EQ(loader->Queue(), std::deque<std::string>{"Practice_1"});

    catalogue_->ready = true;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Practice_1"});
}

TEST_F(LoaderTest, ACatalogueThatNeverComesHoldsTheLoadingSceneOnlyForTheBound) {
    Loader* loader = StartGame();
    catalogue_->ready = false;
    engine::LogCapture log;
    loader->LoadScene("Practice_1");
    // The message below puts the limit at 30 s, so this stops after 29 s, just before the loader
    // gives up waiting.
    runtime_->RunFor(Loader::kCatalogueWaitLimit - 1.0f);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Loading"});
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "bundle catalogue"));

    // Settle() allows up to 20 s, enough for the last second. The target is loaded although the
    // catalogue is still not ready, and the error is the only sign of it.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Practice_1"});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the bundle catalogue was not in place after 30 s"));
}

TEST_F(LoaderTest, LoadingSliderShowsTheProgress) {
    Loader* loader = StartGame();
    // One entry for each load that starts, marked "+slider" if the loader has a progress slider at
    // that moment.
    std::vector<std::string> atStart;
    auto listener = Loader::OnStartLoadScene.Add([&](std::string name) {
        atStart.push_back(name + (Loader::Instance()->progress() != nullptr ? "+slider" : ""));
    });
    loader->LoadScene("Practice_1");
    ASSERT_TRUE(Settle());
    // The event is static and the listener refers to a local of this test, so it must be removed
    // before the test returns.
    Loader::OnStartLoadScene.Remove(listener);
    // The slider lives in the loading scene, so only the target's load finds it.
    EXPECT_EQ(atStart, (std::vector<std::string>{"Loading", "Practice_1+slider"}));
}

// After a direct single-mode load (the splash to the menu) the next change through the queue unloads
// the menu, not the splash that is long gone.
TEST_F(LoaderTest, DirectMenuLoadIsTheSceneUnloadedNext) {
    Loader* loader = StartGame();
    engine::SceneManager::LoadSceneAsync("Splash");
    runtime_->Step();
    Loader::LoadMainMenuSceneDirectlySync();
    runtime_->Step();
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"_MenuScene_fixShirtPant"});
    // The menu load went past the queue, yet the loader has taken note of it. The next queued load
    // relies on this to know what to unload.
    EXPECT_EQ(loader->CurrentScene(), "_MenuScene_fixShirtPant");

    loader->LoadScene("Tutorial_v2");
    ASSERT_TRUE(Settle());
    // The tutorial is loaded additively, so a stale record of the current scene would leave the
    // menu loaded beside it.
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Tutorial_v2"});
}

TEST_F(LoaderTest, LoadRequestedDuringALoadWaitsItsTurn) {
    Loader* loader = StartGame();
    loader->LoadScene("Tutorial_v2");
    // Long enough for the first load to be under way, but shorter than the half second the loading
    // scene stays, so the second request falls in the middle of it.
    runtime_->RunFor(0.1f);
    loader->LoadScene("Practice_1");
    ASSERT_TRUE(Settle());
    // The second request neither replaces the first nor shares its loading scene: the tutorial is
    // fully loaded, then "Loading" comes in again for the practice.
    EXPECT_EQ(loaded_, (std::vector<Load>{{"Loading", Mode::Additive},
                                          {"Tutorial_v2", Mode::Additive},
                                          {"Loading", Mode::Additive},
                                          {"Practice_1", Mode::Additive}}));
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Practice_1"});
}

TEST_F(LoaderTest, UnknownSceneIsRefused) {
    Loader* loader = StartGame();
    engine::LogCapture log;
    loader->LoadScene("NoSuchScene");
    // The name is checked before anything is queued, so not even "Loading" is left behind.
    EXPECT_TRUE(loader->Queue().empty());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "NoSuchScene"));
}

TEST_F(LoaderTest, EveryLoadRestoresTheDefaultTimeScale) {
    engine::Time::set_timeScale(0.0f);  // paused when the loader wakes: 1 is saved
    Loader* loader = StartGame();
    loader->LoadScene("Practice_1");
    // Read straight after the request with no frame between, so the scale is restored by the call
    // itself and not when the scene arrives.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(Settle());
    engine::Time::set_timeScale(0.0f);  // a pause in the scene
    loader->LoadMainMenuScene();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LoaderTest, FirstTutorialProgressNeverGoesDown) {
    Loader* loader = StartGame();
    EXPECT_FALSE(loader->IsFirstTutorialsCompleted());
    // The second call has no effect, as 0 is below the stored 1. The progress is kept in the
    // preferences, which is why the accessors are static.
    Loader::set_LastTutorialInt(1);
    Loader::set_LastTutorialInt(0);
    EXPECT_EQ(Loader::LastTutorialInt(), 1);
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::LastTutorial), 1);
    EXPECT_TRUE(loader->IsFirstTutorialsCompleted());
}

TEST_F(LoaderTest, TutorialAndPracticeEntries) {
    Loader* loader = StartGame();
    loader->LoadTutorial(2);  // no such entry
    // The tutorial state is set even though no scene was queued for this index.
    EXPECT_TRUE(loader->IsTutorial());
    EXPECT_TRUE(loader->Queue().empty());

    // Set here so that the null expected below shows that going to the tutorial drops a pending
    // race series.
    loader->set_LoadingTrackLevel(
        std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::nullopt, GameLevel(), false, nullptr));
    loader->CheckNeedTutorials();  // none done yet: the first tutorial
    EXPECT_EQ(loader->Queue(), (std::deque<std::string>{"Loading", "Tutorial_v2"}));
    EXPECT_EQ(loader->LoadingTrackLevel(), nullptr);
    ASSERT_TRUE(Settle());

    loader->LoadPractice(0);
    EXPECT_TRUE(loader->IsFoamPitPractice());
    EXPECT_EQ(loader->Queue(), (std::deque<std::string>{"Loading", "Practice_1"}));
    ASSERT_TRUE(Settle());

    // The lessons level after the first tutorial, which a new player is not held to.
    loader->LoadTutorial(1);
    // Index 1 leads to the lessons scene, while the check for a new player above led to
    // "Tutorial_v2".
    EXPECT_EQ(loader->Queue(), (std::deque<std::string>{"Loading", Loader::LessonsScene}));
    ASSERT_TRUE(Settle());
    // Progress 1 is enough to count as done; the lessons level did not have to be finished for
    // that.
    Loader::set_LastTutorialInt(1);
    EXPECT_TRUE(loader->IsFirstTutorialsCompleted());

    // Clears the tutorial state that LoadTutorial set.
    loader->QuitFromTutorial();
    EXPECT_FALSE(loader->IsTutorial());
}

TEST_F(LoaderTest, DebugSwitchCompletesTheStartTutorialInsteadOfRunningIt) {
    Loader* loader = StartGame();
    // An instance made on use has its switches off, so this one is turned on by hand after it
    // exists.
    DebugConfigs::Instance()->_autoCompliteStartTutorial = true;
    EXPECT_TRUE(loader->IsFirstTutorialsCompleted());
    loader->CheckNeedTutorials();
    EXPECT_TRUE(loader->Queue().empty());
    // The progress is stored as well, so the tutorial stays completed when the switch is off
    // again.
    EXPECT_EQ(Loader::LastTutorialInt(), 1);
}

TEST_F(LoaderTest, LegacyTrackScenesBecomeATrackSeries) {
    Loader* loader = StartGame();
    // The old scene name is turned into a level: "MX_D1_L1" is kept as its name, and in lower case
    // it is the bundle name "mx_d1_l1".
    loader->LoadMXD1L1();
    const auto& series = loader->LoadingTrackLevel();
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->PlayMode(), PlayMode::Multiplayer);
    EXPECT_FALSE(series->DivisionIdByDisciplines());
    EXPECT_FALSE(series->IsPractice());
    EXPECT_EQ(series->Level().BundleName, "mx_d1_l1");
    EXPECT_EQ(series->Level().Name, "MX_D1_L1");
    EXPECT_EQ(series->Level().Laps, 0);
    EXPECT_EQ(series->Discipline(), LevelDisciplineMode::MX);
    // Races in a series are counted from 1.
    EXPECT_EQ(series->CurrentRacing(), 1);
    // What gets loaded is the general track scene; the old name lives on only in the series.
    EXPECT_EQ(loader->Queue(), (std::deque<std::string>{"Loading", "TracksGenerator"}));
    ASSERT_TRUE(Settle());

    // Cleared first, so that the null below shows that oldLoadScene made no series for this name.
    loader->set_LoadingTrackLevel(nullptr);
    loader->oldLoadScene("Splash");  // no track prefix: that scene itself
    EXPECT_EQ(loader->LoadingTrackLevel(), nullptr);
    EXPECT_EQ(loader->Queue(), (std::deque<std::string>{"Loading", "Splash"}));
}

// Level menus that know a single division, "1_1000". The two lookups return different levels,
// "First" and "Sudden", so a test can tell which one the loader used.
class TestLevels final : public IMenuLevelsLookup {
public:
    std::optional<GameLevel> FindFirstLevel(PlayMode mode, std::string_view id) override {
        // Other modes and ids find nothing; the division lookup below looks at the id alone.
        if (mode != PlayMode::Multiplayer || id != "1_1000") return std::nullopt;
        return GameLevel("mx_1", "", "First", 1, 0, 0, 0);
    }
    std::optional<KnownDivision> FindDivision(PlayMode, std::string_view id) override {
        if (id != "1_1000") return std::nullopt;
        return KnownDivision{GameLevel("mx_sd", "bg_forest", "Sudden", 1, 0, 0, 0)};
    }
};

TEST_F(LoaderTest, DebugSeriesUsesTheFirstLevelOfTheDebugDivision) {
    Loader* loader = StartGame();
    // Registers a null pointer, which stands for a game without level menus.
    test::Reregister<IMenuLevelsLookup>(std::shared_ptr<IMenuLevelsLookup>());
    loader->SetDebugLevelInfo();
    EXPECT_EQ(loader->LoadingTrackLevel(), nullptr);  // no level menus: nothing to build it from

    test::Reregister<IMenuLevelsLookup>(std::make_shared<TestLevels>());
    loader->SetDebugLevelInfo();
    ASSERT_NE(loader->LoadingTrackLevel(), nullptr);
    EXPECT_EQ(loader->LoadingTrackLevel()->Level().Name, "First");
    // The level from TestLevels carries no 420 among its numbers, so the loader sets this length
    // itself for the debug series.
    EXPECT_EQ(loader->LoadingTrackLevel()->Level().MaxReplayLength, 420);
    EXPECT_EQ(loader->LoadingTrackLevel()->DivisionIdByDisciplines(), "1_1000");
    // Takes the level menus out again, so that they do not stay registered past this test.
    test::Reregister<IMenuLevelsLookup>(std::shared_ptr<IMenuLevelsLookup>());
}

// The loader builds its own series only through the race code's factory: without one (or with one that
// fails) nothing is built, the legacy track load is refused, and the reason is logged.
TEST_F(LoaderTest, NoSeriesWithoutAWorkingSeriesFactory) {
    // A factory that is present but fails, to show that its exception is caught within the loader.
    class ThrowingFactory final : public ITrackSeriesFactory {
    public:
        std::shared_ptr<TrackLevelInfo> CreateSeries(PlayMode, std::optional<std::string>, GameLevel, bool,
                                                     std::function<void()>) override {
            throw std::runtime_error("broken factory");
        }
    };
    Loader* loader = StartGame();
    // The level menus are in place, so the factory is the only thing that can keep the debug
    // series from being built.
    test::Reregister<IMenuLevelsLookup>(std::make_shared<TestLevels>());
    const std::shared_ptr<ITrackSeriesFactory> factories[] = {nullptr, std::make_shared<ThrowingFactory>()};
    for (const auto& factory : factories) {
        SCOPED_TRACE(factory ? "throwing factory" : "no factory");
        test::Reregister<ITrackSeriesFactory>(factory);
        // A new capture for each pass, so the message of one case cannot satisfy the check of the
        // other.
        engine::LogCapture log;
        loader->SetDebugLevelInfo();
        EXPECT_EQ(loader->LoadingTrackLevel(), nullptr);
        loader->LoadMXD1L1();
        EXPECT_EQ(loader->LoadingTrackLevel(), nullptr);
        // Without a series the track scene would have nothing to show, so neither it nor "Loading"
        // is queued.
        EXPECT_TRUE(loader->Queue().empty());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, factory ? "broken factory" : "no race series factory"));
    }
    test::Reregister<IMenuLevelsLookup>(std::shared_ptr<IMenuLevelsLookup>());
}

}  // namespace
}  // namespace mx
