// The follow camera and the race camera modes on a bare engine: the framing of one or several targets,
// the side offsets gliding on unscaled time while the game is paused, the mode rows applied by the two
// switches (jumping or gliding), the joystick following its row and the start camera's delayed off.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "src/levels/hud/ICameraModes.h"
#include "src/presentation/camera/GameCameraModes.h"
#include "src/presentation/camera/MXSmoothFollow.h"
#include "src/presentation/camera/StartDefaultCamera.h"

namespace mx::test {
namespace {

class FollowCamera : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeSettings settings;
        settings.logToConsole = false;
        settings.frameDeltaTime = 0.02f;
        runtime_ = std::make_unique<engine::Runtime>(settings);
    }
    void TearDown() override {
        engine::Time::set_timeScale(1.0f);
        runtime_.reset();
    }
    engine::Transform* Target(const engine::Vector3& at) {
        engine::Transform* t = engine::GameObject::Create("Target")->transform();
        t->set_position(at);
        return t;
    }
    MXSmoothFollow* Follower(std::initializer_list<engine::Transform*> targets) {
        auto* follow = engine::GameObject::Create("Camera")->AddComponent<MXSmoothFollow>();
        for (engine::Transform* t : targets) follow->targets.emplace_back(t);
        return follow;
    }
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(FollowCamera, FilmsTheMeanOfItsTargetsFromTheSideAndSettlesAtItsHeightAndDistance) {
    struct Case {
        std::vector<engine::Vector3> targets;
        engine::Vector3 centre;
    };
    for (const Case& c : {Case{{{4, 1, 0}}, {4, 1, 0}}, Case{{{0, 0, 0}, {10, 2, 0}, {2, 4, 3}}, {4, 2, 1}}}) {
        auto* follow = Follower({});
        for (const engine::Vector3& at : c.targets) follow->targets.emplace_back(Target(at));
        follow->UpdateTargetOffset(2.0f, -1.0f);
        follow->SetCurrentOffsets(2.0f, -1.0f);
        runtime_->RunFor(10.0f);
        const engine::Vector3 look = c.centre + engine::Vector3(2.0f, 0.0f, 0.0f);
        const engine::Vector3 p = follow->transform()->position();
        EXPECT_NEAR(p.x, look.x - 1.0f, 1e-4f);
        EXPECT_NEAR(p.y, look.y + follow->height, 1e-3f);
        EXPECT_NEAR(p.z, look.z - follow->distance, 1e-3f);
        const engine::Vector3 toward = glm::normalize(look - p);
        EXPECT_NEAR(glm::dot(follow->transform()->forward(), toward), 1.0f, 1e-4f);
        engine::Object::DestroyImmediate(follow->gameObject());
    }
}

TEST_F(FollowCamera, WithoutTargetsNothingMoves) {
    auto* follow = Follower({});
    follow->transform()->set_position({1, 2, 3});
    runtime_->RunFor(1.0f);
    EXPECT_EQ(follow->transform()->position(), engine::Vector3(1, 2, 3));
}

TEST_F(FollowCamera, WhilePausedTheOffsetsGlideAtTenPerSecondAndTheCameraStillSettles) {
    auto* follow = Follower({Target({0, 0, 0})});
    engine::Time::set_timeScale(0.0f);
    follow->UpdateTargetOffset(5.0f, -2.0f);
    runtime_->RunFor(0.3f);
    EXPECT_NEAR(follow->_currentRightTargetOffset, 3.0f, 0.21f);
    EXPECT_NEAR(follow->_currentRightCameraOffset, -2.0f, 1e-5f);  // reached, not overshot
    runtime_->RunFor(1.0f);
    EXPECT_FLOAT_EQ(follow->_currentRightTargetOffset, 5.0f);
    runtime_->RunFor(8.0f);
    EXPECT_NEAR(follow->transform()->position().z, -follow->distance, 1e-3f);
    EXPECT_NEAR(follow->transform()->position().x, 3.0f, 1e-4f);
}

class CameraModes : public FollowCamera {
protected:
    void SetUp() override {
        FollowCamera::SetUp();
        joy_ = engine::GameObject::Create("Joy");
        modes_ = engine::GameObject::Create("Modes")->AddComponent<GameCameraModes>();
        modes_->ModeSettings = {CameraModeRow{1, 2, 10, true, false}, CameraModeRow{3, 4, 20, false, false},
                                CameraModeRow{5, 6, 30, true, true}, CameraModeRow{7, 8, 40, false, true}};
        modes_->Joy = joy_;
    }
    engine::GameObject* joy_ = nullptr;
    GameCameraModes* modes_ = nullptr;
};

TEST_F(CameraModes, EachPairOfSwitchesAppliesItsRowToEveryFollowerAndTheJoystick) {
    auto* first = Follower({Target({0, 0, 0})});
    auto* second = Follower({Target({0, 0, 0})});
    second->gameObject()->SetActive(false);  // inactive ones are found too
    engine::GameObject* button = engine::GameObject::Create("360");
    modes_->Trick360 = button;
    struct Case {
        bool fmx, far;
        int index;
    };
    for (const Case& c : {Case{false, false, 0}, Case{false, true, 1}, Case{true, false, 2}, Case{true, true, 3}}) {
        modes_->set_CameraModesSwitcher(c.fmx);
        modes_->set_CloseFarSwitcher(c.far);
        modes_->ChangeMode(true);
        const CameraModeRow& row = modes_->ModeSettings[c.index];
        EXPECT_EQ(modes_->CurrentMode(), c.index);
        for (MXSmoothFollow* f : {first, second}) {
            EXPECT_EQ(f->_currentRightTargetOffset, row.targetOffsetX) << c.index;
            EXPECT_EQ(f->_currentRightCameraOffset, row.lookatOffsetX) << c.index;
            EXPECT_EQ(f->distance, row.distance) << c.index;
        }
        EXPECT_EQ(joy_->activeSelf(), row.joystick) << c.index;
        EXPECT_EQ(button->activeSelf(), row.button360) << c.index;
        EXPECT_EQ(modes_->all_followers.size(), 2u);
    }
}

TEST_F(CameraModes, WithValuesTheOffsetsGlideWhileTheDistanceJumpsAndWithoutA360ButtonOnlyTheJoystickSwitches) {
    auto* follow = Follower({Target({0, 0, 0})});
    modes_->ChangeMode(true);
    int changed = 0;
    modes_->ModeChanged.Add([&changed] { ++changed; });
    modes_->ChangeModeWithValues(true, true);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(follow->distance, 40.0f);
    EXPECT_EQ(follow->_currentRightTargetOffset, 1.0f);
    EXPECT_FALSE(joy_->activeSelf());
    runtime_->RunFor(0.3f);
    EXPECT_NEAR(follow->_currentRightTargetOffset, 4.0f, 0.21f);
    runtime_->RunFor(0.6f);
    EXPECT_FLOAT_EQ(follow->_currentRightTargetOffset, 7.0f);
    EXPECT_FLOAT_EQ(follow->_currentRightCameraOffset, 8.0f);
}

TEST_F(CameraModes, ThePausePopupReachesTheSwitcherWhileItIsEnabled) {
    EXPECT_EQ(ICameraModes::Current(), modes_);
    modes_->set_enabled(false);
    EXPECT_EQ(ICameraModes::Current(), nullptr);
    modes_->set_enabled(true);
    engine::Object::DestroyImmediate(modes_->gameObject());
    EXPECT_EQ(ICameraModes::Current(), nullptr);
}

TEST_F(FollowCamera, TheStartCameraGoesOffASecondLaterUnlessSwitchedOnAgainMeanwhile) {
    engine::GameObject* go = engine::GameObject::Create("StartCamera");
    go->SetActive(false);
    auto* camera = go->AddComponent<engine::Camera>();
    auto* start = go->AddComponent<StartDefaultCamera>();
    start->_camera = camera;
    go->SetActive(true);
    EXPECT_TRUE(start->IsActive);
    start->SetActive(false);
    runtime_->RunFor(0.5f);
    start->SetActive(true);
    runtime_->RunFor(2.0f);
    EXPECT_TRUE(camera->enabled());
    start->SetActive(false);
    runtime_->RunFor(0.9f);
    EXPECT_TRUE(camera->enabled());
    runtime_->RunFor(0.2f);
    EXPECT_FALSE(camera->enabled());
    for (InitialRaceState s : {InitialRaceState::SelectPath, InitialRaceState::AwaitSelectPath,
                               InitialRaceState::SelectTurn, InitialRaceState::AwaitSelectTurn})
        EXPECT_TRUE(StartDefaultCamera::IsChoiceState(s));
    EXPECT_FALSE(StartDefaultCamera::IsChoiceState(InitialRaceState::InRace));
}

}  // namespace
}  // namespace mx::test
