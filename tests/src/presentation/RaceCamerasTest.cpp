// The race cameras in the composed game's track scene: the mode a level starts in by its discipline,
// the intro's five cuts through half fades and its end at ten seconds on the follow camera, a skip
// during a cut, and a respawned rider's camera that shows no intro.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "src/levels/LevelManager.h"
#include "src/presentation/camera/CurrentPlayerCamera.h"
#include "src/presentation/camera/GameCameraModes.h"
#include "src/presentation/camera/MXSmoothFollow.h"
#include "src/presentation/camera/StartCinematicCamera.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

class RaceCameras : public RaceSceneTest {
protected:
    void SetUp() override { StartEngine("mx_race_cameras_"); }
    static StartCinematicCamera* Intro() {
        const LevelManager* level = LevelManager::Instance();
        engine::GameObject* rider = level != nullptr ? level->PlayerInstance() : nullptr;
        return rider != nullptr ? rider->GetComponentInChildren<StartCinematicCamera>(true) : nullptr;
    }
    static InitialRaceState State() {
        const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
        return start != nullptr ? start->CurrentInitialRaceState() : InitialRaceState::None;
    }
    // The black of the intro's cuts.
    static float Alpha() {
        const StartCinematicCamera* intro = Intro();
        const engine::Image* image = intro != nullptr ? intro->CrossfadeImage.Get() : nullptr;
        return image != nullptr ? image->color().a : -1.0f;
    }
};

struct DisciplineCase {
    int discipline;
    int mode;
    const char* fmxLog;
    const char* farLog;
};

class RaceCameraDiscipline : public RaceCameras, public ::testing::WithParamInterface<DisciplineCase> {};

TEST_P(RaceCameraDiscipline, ALevelStartsInTheFramingOfItsDisciplineAndItsRiderSpawnsInIt) {
    const DisciplineCase& c = GetParam();
    LoadRace(GameLevel("mx_d1_l1", "", "MX_D1_L1", 2, c.discipline, 0, 0));
    // An FMX race first draws who rides: here the player, whose rider brings the camera.
    InitialRaceBehaviour::Instance()->DebugFMX = true;
    ASSERT_TRUE(RunUntil([] { return Intro() != nullptr; }, 15.0f));
    RunUntil([] { return false; }, 0.2f);
    ASSERT_NE(GameCameraModes::Instance(), nullptr);
    EXPECT_EQ(GameCameraModes::Instance()->CurrentMode(), c.mode);
    EXPECT_TRUE(log_->Contains(c.fmxLog));
    EXPECT_TRUE(log_->Contains(c.farLog));
    const CameraModeRow& row = GameCameraModes::Instance()->ModeSettings[static_cast<std::size_t>(c.mode)];
    const MXSmoothFollow* follow = Intro()->GetComponent<MXSmoothFollow>();
    EXPECT_EQ(follow->_currentRightTargetOffset, row.targetOffsetX);
    EXPECT_EQ(follow->_currentRightCameraOffset, row.lookatOffsetX);
    EXPECT_EQ(follow->distance, row.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Disciplines, RaceCameraDiscipline,
    ::testing::Values(DisciplineCase{0, 0, "FMX Camera Setted In LevelFalse", "Far Camera Setted In LevelFalse"},
                      DisciplineCase{1, 3, "FMX Camera Setted In LevelTrue", "Far Camera Setted In LevelTrue"}));

TEST_F(RaceCameras, TheIntroCutsFiveClipsThroughHalfFadesAndEndsOnTheFollowCameraAtTenSeconds) {
    LoadRace();
    ASSERT_TRUE(RunUntil([] { return Intro() != nullptr; }, 5.0f));
    StartCinematicCamera* intro = Intro();
    engine::Camera* camera = intro->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->fieldOfView(), StartCinematicCamera::IntroFieldOfView);
    EXPECT_FALSE(intro->GetComponent<MXSmoothFollow>()->enabled());
    EXPECT_EQ(CurrentPlayerCamera::CurrentCamera(), camera);
    EXPECT_EQ(engine::Camera::main(), camera);
    const float begin = engine::Time::time();
    std::vector<float> cuts;
    std::vector<float> alphaAtCut;
    float peak = 0.0f;
    int seen = 0;
    RunUntil(
        [&] {
            peak = std::max(peak, Alpha());
            if (intro->currentPlyedScene != seen) {
                seen = intro->currentPlyedScene;
                cuts.push_back(engine::Time::time() - begin);
                alphaAtCut.push_back(Alpha());
            }
            return State() != InitialRaceState::CinematicIntro;
        },
        15.0f);
    const float end = engine::Time::time() - begin;
    ASSERT_EQ(cuts.size(), 5u);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        // Each clip starts at full black, a quarter second into its cut.
        EXPECT_NEAR(cuts[i] - cuts[0], 2.0f * static_cast<float>(i), 0.05f) << i;
        EXPECT_EQ(alphaAtCut[i], 1.0f) << i;
    }
    EXPECT_NEAR(cuts[0], 0.25f, 0.06f);
    EXPECT_NEAR(end, 10.0f, 0.06f);
    EXPECT_EQ(peak, 1.0f);
    EXPECT_EQ(State(), InitialRaceState::InitStartTextInfo);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(intro->GetComponent<MXSmoothFollow>()->enabled());
    EXPECT_FALSE(intro->GetComponent<engine::Animator>()->enabled());
    EXPECT_EQ(camera->fieldOfView(), StartCinematicCamera::FollowFieldOfView);
    // Two following clips: never the same one twice in a row.
    EXPECT_GE(intro->latestPlayed, 0.0f);
    EXPECT_LT(intro->latestPlayed, 2.0f);
    // The follow camera films the bike from the -z side.
    RunUntil([] { return false; }, 3.0f);
    const engine::Vector3 bike = LevelManager::Instance()->PlayerCore()->GetTransform()->position();
    EXPECT_LT(camera->transform()->position().z, bike.z - 5.0f);
    EXPECT_GT(camera->WorldToViewportPoint(bike).z, 0.0f);
}

TEST_F(RaceCameras, ASkipDuringACutClearsTheBlackAtOnceAndARespawnedRiderShowsNoIntro) {
    LoadRace();
    ASSERT_TRUE(RunUntil([] { return Alpha() > 0.3f && Alpha() < 1.0f; }, 6.0f));
    Intro()->SkipIntro();
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(State(), InitialRaceState::InitStartTextInfo);
    EXPECT_TRUE(Intro()->GetComponent<MXSmoothFollow>()->enabled());
    RunUntil([] { return false; }, 1.0f);
    EXPECT_EQ(Alpha(), 0.0f);

    LevelManager* level = LevelManager::Instance();
    level->set_HasRespawn(true);
    level->InstantiatePlayer();
    StartCinematicCamera* respawned = Intro();
    ASSERT_NE(respawned, nullptr);
    EXPECT_TRUE(respawned->GetComponent<MXSmoothFollow>()->enabled());
    EXPECT_EQ(respawned->GetComponent<engine::Camera>()->fieldOfView(), StartCinematicCamera::FollowFieldOfView);
    RunUntil([] { return false; }, 3.0f);
    EXPECT_EQ(respawned->currentPlyedScene, 0);
    EXPECT_EQ(CurrentPlayerCamera::CurrentCamera(), respawned->GetComponent<engine::Camera>());
}

}  // namespace
}  // namespace mx::test
