// The tutorial's camera fly-ins on a bare engine: the scenery camera flies onto a rider's follow camera
// (still following it as it moves) and arrives once at the end, a missing anchor or rider arrives at
// once with a warning, a new flight replaces the one running, and without the tutorial scene's cameras
// every fly-in arrives at once.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "src/presentation/camera/MXSmoothFollow.h"
#include "src/presentation/camera/TutorialCameras.h"
#include "tests/support/QuietRuntime.h"

namespace mx::test {
namespace {

class TutorialCamerasTest : public QuietRuntimeTest {
protected:
    TutorialCamerasTest() : QuietRuntimeTest(0.02f) {}
    TutorialCameras::Link link_;
};

TEST_F(TutorialCamerasTest, WithoutTheScenesCamerasEveryFlyInArrivesAtOnce) {
    int arrived = 0;
    link_.FlyToRider(nullptr, 1.0f, [&arrived] { ++arrived; });
    link_.FlyToAnchor("Ramp", 1.0f, [&arrived] { ++arrived; });
    link_.SetScenaryActive(true);
    EXPECT_EQ(arrived, 2);
}

TEST_F(TutorialCamerasTest, TheSceneryCameraFliesOntoTheRidersMovingFollowCameraAndArrivesOnce) {
    TutorialCameras::BuildTutorialScene();
    engine::Transform* scenery = TutorialCameras::Instance()->Scenary.Get()->transform();
    engine::GameObject* rider = engine::GameObject::Create("Rider");
    engine::GameObject* camera = engine::GameObject::Create("PlayerCamera");
    camera->transform()->SetParent(rider->transform(), false);
    camera->transform()->set_position({10, 3, -12});
    camera->AddComponent<MXSmoothFollow>()->set_enabled(false);
    int arrived = 0;
    link_.FlyToRider(rider, 1.0f, [&arrived] { ++arrived; });
    EXPECT_TRUE(scenery->gameObject()->activeSelf());
    runtime_->RunFor(0.5f);
    EXPECT_EQ(arrived, 0);
    const float halfway = glm::length(scenery->position() - camera->transform()->position());
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.1f * glm::length(engine::Vector3(10, 3, -12)));  // out-quint: most of the way
    camera->transform()->set_position({14, 3, -12});
    runtime_->RunFor(0.6f);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(glm::length(scenery->position() - engine::Vector3(14, 3, -12)), 0.0f, 1e-4f);
    runtime_->RunFor(1.0f);
    EXPECT_EQ(arrived, 1);
    link_.SetScenaryActive(false);
    EXPECT_FALSE(scenery->gameObject()->activeSelf());
}

TEST_F(TutorialCamerasTest, AMissingAnchorOrRiderCameraArrivesAtOnceAndANewFlightReplacesTheLast) {
    TutorialCameras::BuildTutorialScene();
    engine::LogCapture log;
    int arrived = 0;
    link_.FlyToAnchor("Nowhere", 1.0f, [&arrived] { ++arrived; });
    link_.FlyToRider(engine::GameObject::Create("NoCamera"), 1.0f, [&arrived] { ++arrived; });
    EXPECT_EQ(arrived, 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Tutorial camera: no anchor \"Nowhere\" in the scene"));
    engine::GameObject::Create("RampA")->transform()->set_position({5, 5, 5});
    engine::GameObject::Create("RampB")->transform()->set_position({-5, 2, 0});
    int first = 0, second = 0;
    link_.FlyToAnchor("RampA", 1.0f, [&first] { ++first; });
    runtime_->RunFor(0.3f);
    link_.FlyToAnchor("RampB", 0.5f, [&second] { ++second; });
    runtime_->RunFor(1.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(
        glm::length(TutorialCameras::Instance()->Scenary.Get()->transform()->position() - engine::Vector3(-5, 2, 0)),
        0.0f, 1e-4f);
}

}  // namespace
}  // namespace mx::test
