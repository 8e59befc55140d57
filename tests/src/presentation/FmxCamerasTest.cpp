// The FMX cameras in the composed game's track scene of the first FMX division: in the ghost's turn the
// ghost's own camera plays the intro's cuts and hands over to its follow camera at ten seconds, or skips
// them in a race whose intro the scenario skips; in the
// sudden death's ramp choice the ramp camera glides from the view on screen to the standard ramp, to
// the superkick ramp when it is picked, and after the confirmation into the spawned rider's follow
// camera before it hides.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/QuaternionMath.h"
#include "engine/render/Camera.h"
#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/presentation/camera/CameraMotion.h"
#include "src/presentation/camera/MXSmoothFollow.h"
#include "src/presentation/camera/StartCinematicCamera.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/LevelScenarioFMX.h"
#include "src/replays/fmx/PathSelector.h"
#include "tests/support/RaceScene.h"
#include "tests/support/StraightRun.h"

namespace mx::test {
namespace {

class FmxCameras : public RaceSceneTest {
protected:
    void SetUp() override {
        StartEngine("mx_fmx_cameras_");
        MultiplayerReplaysLoader::GhostData = StraightRun(12.0f);
        ASSERT_TRUE(LoadDivisionRace("1_3"));
        fmx_ = engine::Object::FindObjectOfType<LevelScenarioFMX>();
        ASSERT_NE(fmx_, nullptr);
    }
    static InitialRaceState State() { return InitialRaceBehaviour::Instance()->CurrentInitialRaceState(); }
    static float Apart(const engine::Transform* a, const engine::Transform* b) {
        return glm::length(a->position() - b->position());
    }
    static float Turned(const engine::Transform* a, const engine::Transform* b) {
        return engine::QuaternionMath::Angle(a->rotation(), b->rotation());
    }
    // The spawned ghost's intro camera, once there is one within that many seconds.
    StartCinematicCamera* GhostIntro(float seconds) {
        StartCinematicCamera* intro = nullptr;
        RunUntil(
            [&] {
                for (engine::GameObject* ghost : IGhostSpawner::Current()->SpawnedGhosts())
                    if (ghost != nullptr) intro = ghost->GetComponentInChildren<StartCinematicCamera>(true);
                return intro != nullptr;
            },
            seconds);
        return intro;
    }
    LevelScenarioFMX* fmx_ = nullptr;
};

TEST_F(FmxCameras, InTheGhostsTurnItsOwnCameraCutsFiveClipsAndEndsOnItsFollowCameraAtTenSeconds) {
    ASSERT_TRUE(RunUntil([] { return State() == InitialRaceState::AwaitSelectTurn; }, 20.0f));
    fmx_->_playerTurn = false;  // the draw gave the ghost the first turn
    StartCinematicCamera* intro = GhostIntro(15.0f);
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->_isGhost);
    EXPECT_EQ(LevelManager::Instance()->PlayerCore(), nullptr) << "the ghost rides alone";
    const engine::Image* black = intro->CrossfadeImage.Get();
    ASSERT_NE(black, nullptr);
    const float begin = engine::Time::time();
    std::vector<float> cuts;
    int seen = 0;
    RunUntil(
        [&] {
            if (intro->currentPlyedScene != seen) {
                seen = intro->currentPlyedScene;
                cuts.push_back(engine::Time::time() - begin);
                EXPECT_EQ(black->color().a, 1.0f) << "a clip starts at full black";
            }
            return State() != InitialRaceState::CinematicIntro;
        },
        15.0f);
    const float end = engine::Time::time() - begin;
    ASSERT_EQ(cuts.size(), 5u);
    EXPECT_NEAR(cuts[0], 0.25f, 0.06f);
    for (std::size_t i = 1; i < cuts.size(); ++i) EXPECT_NEAR(cuts[i] - cuts[0], 2.0f * static_cast<float>(i), 0.05f);
    EXPECT_NEAR(end, 10.0f, 0.06f);
    EXPECT_EQ(State(), InitialRaceState::InitStartTextInfo);
    EXPECT_EQ(black->color().a, 0.0f);
    EXPECT_TRUE(intro->GetComponent<MXSmoothFollow>()->enabled());
    EXPECT_EQ(intro->GetComponent<engine::Camera>()->fieldOfView(), StartCinematicCamera::FollowFieldOfView);
}

TEST_F(FmxCameras, InAGhostsTurnOfARaceWithoutIntroItsCameraGoesStraightToTheFollowCamera) {
    // The third race: no turn draw, the scenario skips its intro, and the ghost rides first.
    const auto series = Loader::Instance()->LoadingTrackLevel();
    for (int race = 1; race < 3; ++race) series->SetNextRacing();
    StartCinematicCamera* intro = GhostIntro(20.0f);
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(fmx_->PlayerTurn());
    RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(intro->currentPlyedScene, 0);
    EXPECT_NE(State(), InitialRaceState::CinematicIntro);
    EXPECT_TRUE(intro->GetComponent<MXSmoothFollow>()->enabled());
    EXPECT_EQ(intro->GetComponent<engine::Camera>()->fieldOfView(), StartCinematicCamera::FollowFieldOfView);
}

TEST_F(FmxCameras, TheRampChoiceGlidesToEachPickedRampThenIntoTheRidersFollowCameraAndHides) {
    // The sudden death's first race, the player's turn first.
    const auto series = Loader::Instance()->LoadingTrackLevel();
    for (int race = 1; race < 5; ++race) series->SetNextRacing();
    InitialRaceBehaviour::Instance()->DebugFMX = true;
    ASSERT_TRUE(RunUntil([] { return State() == InitialRaceState::AwaitSelectPath; }, 30.0f));
    auto* paths = engine::Object::FindObjectOfType<PathSelector>();
    auto* motion = engine::Object::FindObjectOfType<CameraMotion>();
    ASSERT_NE(paths, nullptr);
    ASSERT_NE(motion, nullptr);
    ASSERT_NE(paths->_cameraMotion, nullptr) << "the root gave the choice its ramp camera";
    engine::Camera* scenery = motion->CameraScenary.Get();
    const engine::GameObject* standard = engine::GameObject::Find("StandartPose");
    const engine::GameObject* superkick = engine::GameObject::Find("SuperkickPose");
    ASSERT_NE(standard, nullptr);
    ASSERT_NE(superkick, nullptr);
    EXPECT_GT(Apart(standard->transform(), superkick->transform()), 1.0f);
    EXPECT_TRUE(scenery->isActiveAndEnabled());
    EXPECT_EQ(engine::Camera::allCameras().back(), scenery) << "it films over the wide view";

    const auto settles = [&](const engine::GameObject* ramp) {
        // A move lasts 0.3 s; it eases in, nowhere near the ramp at once.
        RunUntil([] { return false; }, 0.1f);
        EXPECT_TRUE(motion->IsMoving());
        EXPECT_GT(Apart(scenery->transform(), ramp->transform()), 0.05f);
        RunUntil([] { return false; }, 0.35f);
        EXPECT_FALSE(motion->IsMoving());
        EXPECT_LT(Apart(scenery->transform(), ramp->transform()), 1e-3f);
        EXPECT_LT(Turned(scenery->transform(), ramp->transform()), 0.1f);
    };
    RunUntil([] { return false; }, 0.5f);
    EXPECT_LT(Apart(scenery->transform(), standard->transform()), 1e-3f)
        << "the opening glide ends on the standard ramp";
    paths->_path2Button.Get()->Press();
    settles(superkick);
    EXPECT_EQ(paths->CurrentPath(), 1);
    paths->_path1Button.Get()->Press();
    settles(standard);
    paths->_path2Button.Get()->Press();
    settles(superkick);

    paths->_nextButton.Get()->Press();
    LevelManager* level = LevelManager::Instance();
    ASSERT_NE(level->PlayerInstance(), nullptr) << "the confirmed turn spawned the rider";
    const auto* follow = level->PlayerInstance()->GetComponentInChildren<MXSmoothFollow>(true);
    ASSERT_NE(follow, nullptr);
    // Found, then 0.1 s, then the 0.3 s glide that keeps up with the follow camera, hidden 0.1 s after.
    RunUntil([] { return false; }, 0.45f);
    EXPECT_TRUE(scenery->isActiveAndEnabled());
    EXPECT_LT(Apart(scenery->transform(), follow->transform()), 1e-2f);
    RunUntil([] { return false; }, 0.2f);
    EXPECT_FALSE(scenery->gameObject()->activeSelf());
    EXPECT_EQ(scenery->depth(), -100.0f);
    EXPECT_FALSE(motion->isStickPlayerCamera);
    EXPECT_EQ(paths->CurrentPath(), 1) << "the ramp stays chosen";
}

}  // namespace
}  // namespace mx::test
