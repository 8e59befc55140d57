// A whole MX race in the composed game's track scene on the first division's first track, built from
// its shipped bundle: the level manager spawns bike "1975", the start sequence runs, a scripted rider rides to the
// finish, and the level stores its results once; a restart mid-race starts everything afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/root/GameRoot.h"
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "src/account/economy/IRaceSceneLink.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/LevelManager.h"
#include "src/levels/LevelRideScript.h"
#include "src/levels/hud/GamePausePopup.h"
#include "src/levels/hud/StartLevelInfoView.h"
#include "src/race/scoring/targets/TargetEngine.h"
#include "src/race/views/ViewAllScore.h"
#include "src/race/views/ViewXpPopup.h"
#include "engine/ui/Button.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/finish/LapCounter.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/race/start/StartGate.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/RideScript.h"
#include "src/riding/TrickJoystik.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/controls/RaceControls.h"
#include "engine/ui/TextGraphic.h"
#include "src/frame/buttons/ButtonExtended.h"
#include "src/riding/ITrickAvailability.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

// Every test here starts with a freshly started engine and a loaded race. Google Test builds a new
// fixture object per test, so both counters begin at zero and no subscription carries over.
class TrackRaceTest : public RaceSceneTest {
protected:
    void SetUp() override {
        StartEngine("mx_track_race_");
        // The scene has to be loaded before the level manager is looked up. Both listeners are
        // attached before a test body runs its first frame, so a finish or best time reached
        // during the test is counted.
        LoadRace();
        level_ = LevelManager::Instance();
        ASSERT_NE(level_, nullptr);
        level_->OnRaceFinished().Add([this] { ++finishes_; });
        level_->OnNewLevelBestTime.Add([this] { ++bestTimes_; });
    }
    // Asks the singleton anew at each call, so a condition passed to RunUntil sees the state of
    // the current frame. It needs the loaded race scene, as the instance is not checked for null.
    InitialRaceState State() const { return InitialRaceBehaviour::Instance()->CurrentInitialRaceState(); }
    static GameTimer* Clock() { return GameTimerController::Instance()->GameTimer(); }

    // Borrowed from the loaded scene, not owned. A test that loads another scene must not use it
    // afterwards.
    LevelManager* level_ = nullptr;
    int finishes_ = 0;
    int bestTimes_ = 0;
};

// Follows one race through its phases in order: rider spawned, held at red, racing, finished, and
// then left running to show that the result stays as it was.
TEST_F(TrackRaceTest, AnMxRaceRunsFromPrepareToTheFinishWithTheScriptedRider) {
    // The rider does not have to exist when SetUp ends, so the test runs frames until the level
    // manager reports one; what follows dereferences PlayerCore.
    ASSERT_TRUE(RunUntil([this] { return level_->PlayerCore() != nullptr; }, 5.0f));  // once the track is built
    auto* gate = engine::Object::FindObjectOfType<StartGate>();                       // the track's own
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->IsOpen());
    // Copied by value before the start sequence, as the reference for the check at red.
    const engine::Vector3 spawn = level_->PlayerCore()->GetTransform()->position();
    // Held at the line with the throttle open until the green light.
    ASSERT_TRUE(RunUntil([this] { return State() == InitialRaceState::RedState; }, 15.0f));
    // The throttle is open here, so a rider that was not held would leave the 0.3 band around its
    // spawn x. The clock must still be stopped.
    EXPECT_NEAR(level_->PlayerCore()->GetTransform()->position().x, spawn.x, 0.3f);
    EXPECT_FALSE(Clock()->IsActive());
    ASSERT_TRUE(RunUntil([this] { return State() == InitialRaceState::InRace; }, 5.0f));
    // No frame runs between seeing InRace and these two checks, so gate and clock must have
    // changed by the time the state is visible.
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_TRUE(Clock()->IsActive());

    ASSERT_TRUE(RunUntil([this] { return finishes_ > 0; }, 60.0f)) << "the rider never finished";
    EXPECT_TRUE(level_->IsLevelComplete());
    EXPECT_TRUE(level_->PlayerCore()->IsFinished());
    EXPECT_FALSE(level_->PlayerCore()->IsCrashed());
    EXPECT_FALSE(UIGameInputHandler::IsInput());
    EXPECT_EQ(engine::Object::FindObjectOfType<LapCounter>()->currentLap, 2);
    // This one reading serves twice: the stored results must equal it, and so must the clock after
    // two more seconds of frames.
    const float time = Clock()->CurrentTime();
    EXPECT_GT(time, 10.0f);
    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("TracksGenerator_LastTime"), time);
    // The first result counts as both the last and the best time, which is why both keys hold the
    // same value and the best-time event came once.
    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("TracksGenerator_BestTime"), time);
    EXPECT_TRUE(PrefsHelper::HasKey("TracksGenerator_BestScore"));
    EXPECT_TRUE(PrefsHelper::HasKey("TracksGenerator_LastTricksCount"));
    EXPECT_EQ(bestTimes_, 1);
    // The end point beyond the volume and the clock stopping change nothing: one finish.
    RunUntil([] { return false; }, 2.0f);
    EXPECT_EQ(finishes_, 1);
    EXPECT_FLOAT_EQ(Clock()->CurrentTime(), time);
    // A respawn asked after the finish spawns nobody and keeps the input closed.
    IInstanceCore* finisher = level_->PlayerCore();
    level_->RespawnPlayer();
    // Comparing the pointers shows that the same rider is still in place, which a position check
    // alone could not prove.
    EXPECT_EQ(level_->PlayerCore(), finisher);
    EXPECT_FALSE(UIGameInputHandler::IsInput());
    EXPECT_EQ(finishes_, 1);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, ""));
}

// Crashes the rider by a direct call instead of a riding mistake, so the crash comes at a known
// moment, after about two seconds of racing.
TEST_F(TrackRaceTest, ACrashedRiderIsRespawnedWhereItCrashedAndRacesOn) {
    int crashes = 0;
    level_->OnPlayerCrash().Add([&crashes] { ++crashes; });
    ASSERT_TRUE(RunUntil([this] { return State() == InitialRaceState::InRace; }, 20.0f));
    RunUntil([] { return false; }, 2.0f);
    // PlayerCore hands out the IInstanceCore interface, while the crash controller is reached
    // through CoreMX.
    CoreMX* first = dynamic_cast<CoreMX*>(level_->PlayerCore());
    ASSERT_NE(first, nullptr);
    // Read before the crash, because this rider is about to be replaced and its transform may be
    // gone by the time of the comparison.
    const float crashX = first->GetTransform()->position().x;
    first->_crash->DoCrash();
    // Both checks come without a frame in between: DoCrash itself must raise the event and close
    // the input.
    EXPECT_EQ(crashes, 1);
    EXPECT_FALSE(UIGameInputHandler::IsInput());
    // From here on the old pointer serves for comparison only and is not dereferenced, since its
    // object may already be destroyed.
    ASSERT_TRUE(RunUntil([this, first] { return level_->PlayerCore() != first; }, 3.0f));
    EXPECT_TRUE(level_->HasRespawn());
    EXPECT_TRUE(UIGameInputHandler::IsInput());
    EXPECT_EQ(State(), InitialRaceState::InRace) << "a respawn does not restart the start sequence";
    // A crash at x 40 accepts a new rider between 37 and 43, well away from the start line.
    EXPECT_NEAR(level_->PlayerCore()->GetTransform()->position().x, crashX, 3.0f);
    EXPECT_EQ(engine::Object::FindObjectsOfType<CoreMX>().size(), 1u);
    ASSERT_TRUE(RunUntil([this] { return finishes_ > 0; }, 60.0f)) << "the respawned rider never finished";
    EXPECT_EQ(finishes_, 1);
}

TEST_F(TrackRaceTest, TheCrashPositionIsForgottenWhenTheNextSceneLoads) {
    ASSERT_TRUE(RunUntil([this] { return State() == InitialRaceState::InRace; }, 20.0f));
    CoreMX* rider = dynamic_cast<CoreMX*>(level_->PlayerCore());
    ASSERT_NE(rider, nullptr);
    rider->_crash->DoCrash();
    // The flag is static and so does not vanish with the scene's objects. It is asserted first,
    // because the final check would prove nothing if the crash had not set it.
    ASSERT_TRUE(CrashMXController::HasLatestCrashPosition);
    // The next scene (a tutorial after the race, say) must not respawn its rider here.
    engine::SceneManager::LoadScene(Loader::PracticeScene);
    // A few frames let the scene change take effect. The test touches neither the level nor the
    // rider after this.
    RunUntil([] { return false; }, 0.1f);
    EXPECT_FALSE(CrashMXController::HasLatestCrashPosition);
}

TEST_F(TrackRaceTest, TheTrackSceneHasTheRidingControlsFilledFromTheCatalogue) {
    engine::GameObject* controls = engine::GameObject::Find("RaceControls");
    ASSERT_NE(controls, nullptr);
    TrickJoystik* joystick = RaceControls::JoystickOf(controls);
    ASSERT_NE(joystick, nullptr);
    // The trick list and the arrow labels are looked at after one frame, which gives the controls
    // time to fill them.
    runtime_->Step();
    EXPECT_FALSE(joystick->_tricks.empty());  // the catalogue's animated tricks
    ASSERT_FALSE(joystick->ArrowsTricksNames.empty());
    EXPECT_FALSE(joystick->ArrowsTricksNames[0]->text().empty());
    ASSERT_NE(UIGameInputHandler::TrickAvailability(), nullptr);
    // Tiers not bought are locked.
    for (std::size_t i = 0; i < joystick->Tiers.size(); ++i)
        EXPECT_EQ(joystick->Tiers[i]->interactable(),
                  UIGameInputHandler::TrickAvailability()->CheckTier(static_cast<int>(i)))
            << i;
}

// Brings the race into a clearly used state first, then checks that Restart clears each part of
// it.
TEST_F(TrackRaceTest, ARestartMidRaceResetsTheClockTheScoringAndTheCrashPosition) {
    ASSERT_TRUE(RunUntil([this] { return State() == InitialRaceState::InRace; }, 20.0f));
    RunUntil([] { return false; }, 3.0f);
    CoreMX* first = dynamic_cast<CoreMX*>(level_->PlayerCore());
    ASSERT_NE(first, nullptr);
    // Being past x 10 here and below x 2 after the restart cannot both hold for one position, so
    // the later check proves a move back to the start.
    ASSERT_GT(first->GetTransform()->position().x, 10.0f);
    // The score and the crash flag are planted by hand. Without them the checks for zero and false
    // could pass although nothing was reset.
    level_->GetScoreController()->TotalScore = 250;
    CrashMXController::HasLatestCrashPosition = true;

    level_->Restart();
    // The checks down to the gate run before the next frame, so Restart must do all of this within
    // the call, including spawning the new rider.
    EXPECT_EQ(State(), InitialRaceState::CinematicIntro);
    EXPECT_FALSE(Clock()->IsActive());
    EXPECT_EQ(Clock()->CurrentTime(), 0.0f);
    EXPECT_EQ(level_->GetScoreController()->TotalScore, 0);
    EXPECT_FALSE(CrashMXController::HasLatestCrashPosition);
    EXPECT_FALSE(level_->IsLevelComplete());
    ASSERT_NE(level_->PlayerCore(), nullptr);
    EXPECT_LT(level_->PlayerCore()->GetTransform()->position().x, 2.0f) << "the new rider stands at the start";
    EXPECT_FALSE(engine::Object::FindObjectOfType<StartGate>()->IsOpen());
    runtime_->Step();
    // Counted after a frame, so that the old rider's removal and a possible late second spawn are
    // both covered.
    EXPECT_EQ(engine::Object::FindObjectsOfType<CoreMX>().size(), 1u) << "a rider is never spawned twice";
    ASSERT_TRUE(RunUntil([this] { return State() == InitialRaceState::InRace; }, 20.0f));
    EXPECT_TRUE(Clock()->IsActive());
}

// The spawned rider's trick events reach the scoring by catalogue name; an index outside the catalogue
// reaches nothing.
TEST_F(TrackRaceTest, TheRidersTrickEventsReachTheScoringByName) {
    ASSERT_TRUE(RunUntil([this] { return level_->PlayerCore() != nullptr; }, 5.0f));  // once the track is built
    auto* core = dynamic_cast<CoreMX*>(level_->PlayerCore());
    AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    ASSERT_NE(catalogue, nullptr);
    ScoreController* score = level_->GetScoreController();
    const int backflip = catalogue->GetTrickIndexByName("Backflip");
    ASSERT_GE(backflip, 0);
    // Five past the catalogue's size: with 20 tricks this is index 25. It comes before the valid
    // index, while no trick name has been recorded yet that could hide a wrong one.
    core->OnStartTrick.Invoke(static_cast<int>(catalogue->Tricks().size()) + 5);
    EXPECT_EQ(score->_lastTrickName, "");
    core->OnStartTrick.Invoke(backflip);
    EXPECT_EQ(score->_lastTrickName, "Backflip");
    EXPECT_TRUE(core->CheckTrick != nullptr);
    // The events carry an index and the scoring keeps a name, so rider and catalogue must number
    // the tricks alike.
    EXPECT_EQ(core->GetTrickIndexByName("Backflip"), backflip);
}

// What the energy code sees of the track scene: the series, and the race's preparation and start events.
TEST_F(TrackRaceTest, TheRaceSceneLinkAnswersFromTheSeriesAndForwardsTheRaceEvents) {
    IRaceSceneLink* link = AllServices::Container().Single<IRaceSceneLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->HasSeries());
    EXPECT_EQ(link->SeriesPlayMode(), PlayMode::Multiplayer);
    EXPECT_EQ(link->SeriesDiscipline(), LevelDisciplineMode::MX);
    EXPECT_FALSE(link->SeriesIsPractice());
    EXPECT_FALSE(link->IsTutorialLevel());
    int prepared = 0;
    int reds = 0;
    // The link returns its events as pointers, so they are checked before anything subscribes.
    ASSERT_NE(link->OnPrepareRace(), nullptr);
    ASSERT_NE(link->RedStateEvent(), nullptr);
    link->OnPrepareRace()->Add([&prepared] { ++prepared; });
    link->RedStateEvent()->Add([&reds] { ++reds; });
    ASSERT_TRUE(RunUntil([this] { return State() == InitialRaceState::InRace; }, 20.0f));
    EXPECT_EQ(reds, 1);
    EXPECT_EQ(prepared, 1);  // the first race's
    level_->Restart();
    // Restart raises the preparation event within the call: the count goes from 1 to 2 with no
    // frame run.
    EXPECT_EQ(prepared, 2);
}

// Calls CalculateResults directly instead of riding. No frame runs between the calls, so the clock
// does not move and the time ties as well.
TEST_F(TrackRaceTest, AnEqualResultReplacesNoBestButTheFirstWritesThemAll) {
    int bestScores = 0;
    int bestTricks = 0;
    level_->OnNewLevelBestScore.Add([&bestScores] { ++bestScores; });
    level_->OnNewLevelBestTricksCount.Add([&bestTricks] { ++bestTricks; });
    level_->GetScoreController()->TotalScore = 120;
    level_->CalculateResults();
    EXPECT_EQ(bestScores, 1);
    EXPECT_EQ(bestTricks, 1);
    EXPECT_EQ(bestTimes_, 1);
    level_->CalculateResults();
    EXPECT_EQ(bestScores, 1) << "a tie is no new best";
    EXPECT_EQ(bestTricks, 1);
    EXPECT_EQ(bestTimes_, 1);
    // One point above the stored 120 is enough for a new best score, and the last score follows it
    // to 121.
    level_->GetScoreController()->TotalScore = 121;
    level_->CalculateResults();
    EXPECT_EQ(bestScores, 2);
    EXPECT_EQ(PrefsHelper::GetInt("TracksGenerator_BestScore"), 121);
    EXPECT_EQ(PrefsHelper::GetInt("TracksGenerator_LastScore"), 121);
}

}  // namespace
}  // namespace mx::test

namespace mx::test {
namespace {

// The interface around the race in the shipped track scene: the start banner, the jump popup and
// score labels following a trick of the spawned rider, the level's trick targets, the pause button.
TEST_F(TrackRaceTest, TheTrackScenesInterfaceFollowsTheRiderAndPauses) {
    StartLevelInfoView* banner = StartLevelInfoView::Instance();
    ASSERT_NE(banner, nullptr);
    bool bannerShown = false;
    RunUntil(
        [&] {
            // The condition also acts as an observer on each check. The result is kept once true,
            // because the banner may be hidden again before the race starts.
            bannerShown = bannerShown || banner->_startLevelInfoView->activeSelf();
            return State() == InitialRaceState::InRace;
        },
        20.0f);
    // The result of RunUntil was dropped above, so a timeout is caught here.
    ASSERT_EQ(State(), InitialRaceState::InRace);
    EXPECT_TRUE(bannerShown);
    EXPECT_FALSE(banner->_levelNameText->text().empty());

    TargetTrick backflip;
    // The engine works on the target through this pointer. Name and value must be set before
    // push_back, which stores a copy that later changes to the local would not reach.
    TargetEngine engine(&backflip);
    engine.SetFigureName("Backflip");
    engine.SetTargetValue("1");
    // Adding a container first guarantees that index 0 exists.
    level_->levelTargets.AllLevelTargets.push_back(TargetsContainer{});
    level_->levelTargets.AllLevelTargets[0].Targets.push_back(backflip);

    ScoreController* score = level_->GetScoreController();
    auto* core = dynamic_cast<CoreMX*>(level_->PlayerCore());
    ASSERT_NE(core, nullptr);
    core->OnStartTrick.Invoke(AllMXTricksManager::Instance()->GetTrickIndexByName("Backflip"));
    runtime_->Step();
    // Passing true includes inactive objects in the search, so a hidden popup fails at the
    // activeSelf check and not as a missing object.
    auto* popup = engine::Object::FindObjectOfType<ViewXpPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->TextMPXp->text(), "Backflip ");  // a flip leads the (empty) list of other tricks
    auto* labels = engine::Object::FindObjectOfType<ViewAllScore>();
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->TricksText->text(), "Backflip ");
    EXPECT_FALSE(labels->ScoreText->text().empty());

    // Ending the trick is what makes it count: after the next frame the one required backflip
    // completes the targets and the total label shows the new score.
    score->CancelTricks(core);  // landed
    runtime_->Step();
    EXPECT_TRUE(level_->levelTargets.isLevelTargetsComplete);
    EXPECT_EQ(labels->TotalScoreText->text(), "SCORE: " + std::to_string(score->TotalScore));

    engine::GameObject* pause = engine::GameObject::Find("PauseButton");
    ASSERT_NE(pause, nullptr);
    // Invokes the button's handler directly, so no pointer input has to be simulated.
    pause->GetComponent<engine::Button>()->onClick.Invoke();
    runtime_->Step();
    EXPECT_NE(engine::Object::FindObjectOfType<GamePausePopup>(), nullptr);
}

}  // namespace
}  // namespace mx::test
