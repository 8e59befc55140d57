// The ghost spawner: the replay slot and depth lane of each race of an MX, SX and FMX series; in the
// composed game's track scene on the first division's first track the one ghost stands at the start
// with the player, rides its record sample by sample from the green light, looks where its record
// looked and tells the race its finish; the next race's ghost takes the next slot, the template is
// dressed once per scene and the override table is empty again after every spawn; without ghost data
// the race runs alone.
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
#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/levels/LevelRideScript.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/frame/PrefsHelper.h"
#include "src/replays/GhostsSpawner.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/rig/AssignGostJackBikeLateUpdate.h"
#include "src/riding/rig/StickRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/replays/ReplayPlayer.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/abilities/GhostAnimationController.h"
#include "src/riding/abilities/GhostHipsController.h"
#include "src/riding/abilities/LookObjTarget.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

// 8 s along the track at 6 units a second, 60 samples a second, rounded as the recorder rounds.
Replay RecordedRide() {
    Replay r;
    r.ReplayTime = 8.0f;
    for (int i = 0; i < 480; ++i) {
        // The product is scaled by 100, rounded and scaled back, so sample 479 lies at 47.9.
        // Neighbouring samples are 0.1 units apart, far more than the 1e-3 tolerances used below,
        // so a ghost that is one sample off fails the ride test.
        const float x = std::round(static_cast<float>(i) * 0.1f * 100.0f) / 100.0f;
        r.BikeBodyPosition.push_back({x, 1.25f});
        r.BodyAngle.push_back(3.5f);
        r.PlayerHipsPosition.push_back({0.0f, 0.5f});
    }
    // The look changes at 1 s and trick 7 comes at 2 s, both inside the 6 s that the ride test
    // steps through, so it can check their effects after its loop.
    r.HeadLookStateEvents = {{1.0f, HeadLookState::LeanBack}};
    r.TricksEvents = {{2.0f, 7, 0.3f}};
    return r;
}

class GhostsSpawnerTest : public RaceSceneTest {
protected:
    // GhostData is static and is set after the engine starts but before the race loads, so it is
    // in place when the scene comes up. A test may call this again after TearDown() to run a
    // second race.
    void Load(std::optional<ReplayData> ghostData) {
        StartEngine("mx_race_ghost_");
        MultiplayerReplaysLoader::GhostData = std::move(ghostData);
        LoadRace();
    }
    static GhostsSpawner* Spawner() { return GhostsSpawner::Instance(); }
};

// PlacementOf() is static, so the table runs without a scene. In the MX and SX rows the slot is
// race - 1 and the path does not shift it: MX race 3 on path 1 gives slot 2. In FMX two races
// share a slot, (race - 1) / 2, so race 4 gives 3 / 2 = 1; in race 5 the path is added, so path 1
// gives 2 + 1 = 3.
TEST(GhostPlacement, EachRaceOfASeriesRidesItsSlotInItsLane) {
    struct Case {
        int discipline;  // MX 0, FMX 1, SX 2
        int race;
        int path;
        int slot;
        float depth;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 1.5f},  {0, 2, 0, 1, 1.5f},  {0, 3, 1, 2, 1.5f},  // MX: race - 1, beside the start
        {2, 3, 0, 2, 1.5f},                                            // SX sudden death
        {1, 1, 0, 0, -0.5f}, {1, 2, 0, 0, -0.5f}, {1, 3, 0, 1, -0.5f}, {1, 4, 1, 1, -0.5f},  // FMX turns
        {1, 5, 0, 2, 0.0f},  {1, 5, 1, 3, 0.0f},  // FMX sudden death: the chosen ramp's run, level
    };
    for (const Case& c : cases) {
        TrackLevelInfo series(PlayMode::Multiplayer, std::nullopt, GameLevel("b", "", "L", 1, c.discipline, 0, 0),
                              false, std::function<void()>());
        series.set_CurrentRacing(c.race);
        // The step passed in is 1.5, which the MX and SX rows expect back as the depth. The FMX
        // rows expect -0.5 in the turns and 0 in sudden death.
        const auto at = GhostsSpawner::PlacementOf(series, c.path, 1.5f);
        EXPECT_EQ(at.slot, c.slot) << "discipline " << c.discipline << " race " << c.race << " path " << c.path;
        EXPECT_FLOAT_EQ(at.depth, c.depth) << "discipline " << c.discipline << " race " << c.race;
    }
}

TEST_F(GhostsSpawnerTest, TheNextRaceRidesTheNextSlotOnATemplateDressedOnce) {
    ReplayData data;
    // The second race rides slot 1, so it needs a second record.
    data.DecodedReplays = {RecordedRide(), RecordedRide()};
    data.ReplayObject.vehicleId = "1975";
    data.ReplayObject.playerUserId = "77";
    data.ReplayObject.vehicleCustomization = {{"AppliedBike", "1975"}};
    data.ReplayObject.playerCustomization = {{"rider_1__Style_applied", "0"}};
    Load(data);
    ASSERT_TRUE(RunUntil(InRace, 20.0f));
    // Kept to compare with the ghost after the restart. at(0) throws when no ghost was spawned,
    // where [0] would be undefined.
    engine::GameObject* first = Spawner()->SpawnedGhosts().at(0);
    // The player's z is read once and used again after the restart: the ghost of race 2 must stand
    // in the same lane as that of race 1.
    const float start = LevelManager::Instance()->PlayerMouldset->transform()->position().z;
    EXPECT_FLOAT_EQ(first->transform()->position().z, start + Spawner()->StepBetween);
    EXPECT_EQ(Spawner()->Ghost()->curentReplayIndex, 0);
    EXPECT_TRUE(Spawner()->_isAssigned);
    EXPECT_EQ(PrefsHelper::GetString("ReplayUserId", "none", true), "none");

    // The series moves on first, so that the ghost spawned by the restart is placed for race 2 and
    // takes slot 1.
    Loader::Instance()->LoadingTrackLevel()->SetNextRacing();
    LevelManager::Instance()->Restart();
    runtime_->Step();
    ASSERT_EQ(Spawner()->SpawnedGhosts().size(), 1u);
    EXPECT_NE(Spawner()->SpawnedGhosts()[0], first);
    EXPECT_EQ(Spawner()->Ghost()->curentReplayIndex, 1);
    EXPECT_FLOAT_EQ(Spawner()->SpawnedGhosts()[0]->transform()->position().z, start + Spawner()->StepBetween);
    int dressed = 0;
    // find() returns 0 just for a line that begins with this text, and the comparison adds 1 or 0.
    // After two spawns the sum must still be 1.
    for (const auto& line : log_->lines()) dressed += line.text.find("Ghost dress-up: rider and bike 1975") == 0;
    EXPECT_EQ(dressed, 1);
    EXPECT_EQ(PrefsHelper::GetString("ReplayUserId", "none", true), "none");
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, ""));
}

TEST_F(GhostsSpawnerTest, TheGhostRidesItsRecordSampleBySampleLooksAsRecordedAndFinishes) {
    ReplayData data;
    data.DecodedReplays.emplace_back(RecordedRide());
    Load(data);
    ASSERT_NE(Spawner(), nullptr);
    ASSERT_TRUE(RunUntil(InRace, 20.0f));
    ReplayPlayer* ghost = Spawner()->Ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(Spawner()->SpawnedGhosts().size(), 1u);
    const Replay& record = *ghost->currentReplay();
    // The samples hold x and y but no depth, so the z of the spawn is read once and must hold for
    // the whole ride.
    const float lane = ghost->transform()->position().z;
    // Its visual rig: the bike's model, showing only, its bike and rider on the body and hips.
    auto* rig = ghost->GetComponent<AssignGostJackBikeLateUpdate>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->BikeInst.Get(), nullptr);
    ASSERT_NE(rig->BikeStick.Get(), nullptr);
    ASSERT_NE(rig->RiderStick.Get(), nullptr);
    // Forces and gravity do not move kinematic bodies, so the model stays where the rig puts it.
    for (auto* body : rig->BikeInst->GetComponentsInChildren<engine::Rigidbody>(true)) EXPECT_TRUE(body->isKinematic());
    for (auto* shape : rig->BikeInst->GetComponentsInChildren<engine::Collider>(true)) {
        EXPECT_EQ(shape->gameObject()->layer(), RidingLayers::GhostVisual);
    }
    int seen = 0;
    // These 360 steps, 6 s at 60 a second, end before the 8 s record does. Frames in which the
    // ghost is not playing are skipped, so seen has to be counted: without it, a ghost that did
    // not start would pass the loop unchecked.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        runtime_->Step();
        if (ghost->CurentPlayerState != ReplayPlayer::ReplayPlayerState::Playing) continue;
        // The index is read after the step, so it names the sample that this frame should show.
        const auto& sample = record.BikeBodyPosition[static_cast<std::size_t>(ghost->index)];
        const engine::Vector3 at = ghost->BodyToPlay->position();
        ASSERT_NEAR(at.x, sample.x, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(at.y, sample.y, 1e-3f);
        ASSERT_FLOAT_EQ(at.z, lane);
        // The hips sit at the recorded hips sample in the body's space.
        const engine::Vector3 hips = ghost->HipsController->Hips->position();
        // TransformPoint() applies the body's rotation as well as its position, so the expected
        // point tilts with the bike instead of standing 0.5 straight above it.
        const engine::Vector3 expected = ghost->BodyToPlay->TransformPoint({0.0f, 0.5f, 0.0f});
        ASSERT_NEAR(glm::length(hips - expected), 0.0f, 1e-3f);
        // Both models must have followed within the same frame: a lag of one sample would be 0.1
        // units, 100 times the tolerance.
        ASSERT_NEAR(glm::length(rig->BikeStick->VisualRig->position() - at), 0.0f, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(glm::length(rig->RiderStick->VisualRig->position() - hips), 0.0f, 1e-3f);
        ++seen;
    }
    EXPECT_GT(seen, 300);
    EXPECT_EQ(ghost->LookObjTarget->currentLookState, HeadLookState::LeanBack);
    EXPECT_EQ(ghost->AnimationController->LastTrick, 7);
    // About 2 s of the 8 s record are left, so 4 s are enough for it to run out.
    ASSERT_TRUE(
        RunUntil([ghost] { return ghost->CurentPlayerState == ReplayPlayer::ReplayPlayerState::StopPlay; }, 4.0f));
    EXPECT_TRUE(log_->Contains("GhostFinished"));
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, ""));
}

TEST_F(GhostsSpawnerTest, WithoutGhostDataOrWithABrokenRecordTheRaceStillStarts) {
    Load(std::nullopt);
    ASSERT_TRUE(RunUntil(InRace, 20.0f));
    EXPECT_TRUE(Spawner()->SpawnedGhosts().empty());
    // Ends the first engine by hand so that Load() can start another in the same test. GoogleTest
    // calls TearDown() once more after the body, for the second one.
    TearDown();

    ReplayData broken;
    // The slot exists but holds no record. Unlike the case above, a ghost is spawned here; it logs
    // an error and goes to StopPlay while the race runs on.
    broken.DecodedReplays.emplace_back(std::nullopt);
    Load(broken);
    ASSERT_TRUE(RunUntil(InRace, 20.0f));
    // The condition cannot become true, so this simply runs half a second and the result is
    // ignored.
    RunUntil([] { return false; }, 0.5f);
    ASSERT_NE(Spawner()->Ghost(), nullptr);
    EXPECT_EQ(Spawner()->Ghost()->CurentPlayerState, ReplayPlayer::ReplayPlayerState::StopPlay);
    EXPECT_TRUE(log_->Contains(engine::LogType::Error, "no record at the slot"));
}

TEST_F(GhostsSpawnerTest, TheGhostFallsAtItsCrashRidesOnFromTheSampleOfTheTimeAndCoastsAfterItsFinish) {
    Replay run = RecordedRide();
    run.CrashEvents = {{1.0f, 0.0f}};
    ReplayData data;
    data.DecodedReplays.emplace_back(run);
    Load(data);
    ASSERT_TRUE(RunUntil(InRace, 20.0f));
    ReplayPlayer* ghost = Spawner()->Ghost();
    ASSERT_NE(ghost, nullptr);
    ASSERT_TRUE(RunUntil([ghost] { return ghost->ragdoll; }, 3.0f));
    EXPECT_FALSE(ghost->SourceBody->isKinematic());
    const engine::Vector3 fell = ghost->BodyToPlay->position();
    // The ghost must still be waiting 1.5 s after the fall and be playing at most 1 s later, so
    // the wait lasts roughly 1.5 to 2.5 s.
    RunUntil([] { return false; }, 1.5f);
    EXPECT_GT(glm::length(ghost->BodyToPlay->position() - fell), 0.05f);  // under physics, not the record
    EXPECT_EQ(ghost->CurentPlayerState, ReplayPlayer::ReplayPlayerState::AwaitRespawn);
    ASSERT_TRUE(
        RunUntil([ghost] { return ghost->CurentPlayerState == ReplayPlayer::ReplayPlayerState::Playing; }, 1.0f));
    RunUntil([] { return false; }, 0.1f);
    EXPECT_TRUE(ghost->SourceBody->isKinematic());
    // The crash at 1 s lies near sample 60. A ghost that went on from there would be near 66 after
    // the 0.1 s above; one that kept to the race clock is past 170.
    EXPECT_GT(ghost->index, 170);  // about 3 s in: the sample of the time, not of the crash
    const auto& sample = ghost->currentReplay()->BikeBodyPosition[static_cast<std::size_t>(ghost->index)];
    EXPECT_NEAR(ghost->BodyToPlay->position().x, sample.x, 1e-3f);
    ASSERT_TRUE(
        RunUntil([ghost] { return ghost->CurentPlayerState == ReplayPlayer::ReplayPlayerState::StopPlay; }, 6.0f));
    // The record ends at x = 47.9, so a larger x half a second later shows that the ghost rolls on
    // without samples.
    const float last = ghost->currentReplay()->BikeBodyPosition.back().x;
    RunUntil([] { return false; }, 0.5f);
    EXPECT_GT(ghost->BodyToPlay->position().x, last);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, ""));
}

}  // namespace
}  // namespace mx::test
