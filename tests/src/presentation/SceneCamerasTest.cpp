// The cameras around the race and in the menus on a bare engine: the crossfade's halves and callbacks,
// the bounded draw of a following intro clip, the ramp camera's eased moves, the menu camera's targets
// and glide, and the named camera points.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "src/presentation/camera/CameraMotion.h"
#include "src/presentation/camera/CameraPositionsController.h"
#include "src/presentation/camera/CinematicCrossfade.h"
#include "src/presentation/camera/MenuMainCamera.h"
#include "src/presentation/camera/StartCinematicCamera.h"
#include "tests/support/QuietRuntime.h"

namespace mx::test {
namespace {

class SceneCameras : public QuietRuntimeTest {
protected:
    SceneCameras() : QuietRuntimeTest(0.02f) {}
};

TEST_F(SceneCameras, TheCrossfadeReachesHalfAtHalfTimeCallsBackOnceAndAZeroFadeIsImmediate) {
    CinematicCrossfade* crossfade = CinematicCrossfade::Build();
    EXPECT_EQ(crossfade->Alpha(), 0.0f);
    int done = 0;
    crossfade->Fade(1.0f, [&done] { ++done; });
    runtime_->RunFor(0.5f);
    EXPECT_NEAR(crossfade->Alpha(), 0.5f, 0.03f);
    runtime_->RunFor(0.6f);
    EXPECT_EQ(crossfade->Alpha(), 1.0f);
    EXPECT_EQ(done, 1);
    // A new fade takes over from where the last one stands.
    crossfade->UnFade(2.0f, {});
    runtime_->RunFor(1.0f);
    crossfade->Fade(0.0f, [&done] { ++done; });
    EXPECT_EQ(crossfade->Alpha(), 1.0f);
    EXPECT_EQ(done, 2);
    runtime_->RunFor(2.0f);
    EXPECT_EQ(crossfade->Alpha(), 1.0f);
}

TEST_F(SceneCameras, AFollowingClipNeverRepeatsTheLastAndFewerThanTwoClipsEndTheDraw) {
    engine::Random::InitState(7);
    EXPECT_EQ(StartCinematicCamera::NextOtherClip(-1, 0), 0);
    EXPECT_EQ(StartCinematicCamera::NextOtherClip(-1, 1), 0);
    EXPECT_EQ(StartCinematicCamera::NextOtherClip(0, 1), 0);
    EXPECT_EQ(StartCinematicCamera::NextOtherClip(0, -3), 0);
    std::set<int> firsts;
    for (int i = 0; i < 200; ++i) {
        firsts.insert(StartCinematicCamera::NextOtherClip(-1, 3));
        for (int last = 0; last < 3; ++last) {
            const int next = StartCinematicCamera::NextOtherClip(last, 3);
            EXPECT_NE(next, last);
            EXPECT_GE(next, 0);
            EXPECT_LT(next, 3);
        }
        EXPECT_EQ(StartCinematicCamera::NextOtherClip(1, 2), 0);
    }
    EXPECT_EQ(firsts, (std::set<int>{0, 1, 2}));
}

class RampCamera : public SceneCameras {
protected:
    void SetUp() override {
        SceneCameras::SetUp();
        engine::GameObject* go = engine::GameObject::Create("CameraMotion");
        motion_ = go->AddComponent<CameraMotion>();
        motion_->CameraScenary = engine::GameObject::Create("Scenery")->AddComponent<engine::Camera>();
        motion_->Standart = engine::GameObject::Create("Standart")->transform();
        motion_->Free = engine::GameObject::Create("Free")->transform();
        motion_->Standart.Get()->set_position({10, 2, -5});
        motion_->Standart.Get()->set_eulerAngles({0, 30, 0});
    }
    engine::Transform* Camera() const { return motion_->CameraScenary.Get()->transform(); }
    CameraMotion* motion_ = nullptr;
};

TEST_F(RampCamera, AMoveEasesIntoTheAnchorAndAZeroStartOffsetOnlyRotatesOrTheReverse) {
    struct Case {
        engine::Vector3 position, euler;
    };
    for (const Case& c : {Case{{6, 2, -5}, {0, 30, 0}}, Case{{10, 2, -5}, {0, 80, 0}}, Case{{4, 0, -8}, {10, 0, 0}}}) {
        Camera()->SetParent(nullptr);
        Camera()->SetPositionAndRotation(c.position, engine::QuaternionMath::Euler(c.euler));
        motion_->ToStandartRamp();
        const engine::Vector3 startLocal = Camera()->localPosition();
        const engine::Quaternion startRotation = Camera()->localRotation();
        runtime_->RunFor(0.1f);
        EXPECT_TRUE(motion_->IsMoving());
        if (glm::length(startLocal) < 1e-3f) {
            EXPECT_EQ(Camera()->localPosition(), startLocal);  // only rotates
        }
        if (engine::QuaternionMath::Angle(startRotation, engine::Quaternion(1, 0, 0, 0)) < 1e-2f) {
            EXPECT_NEAR(engine::QuaternionMath::Angle(Camera()->localRotation(), startRotation), 0.0f, 1e-2f);
        }
        runtime_->RunFor(0.4f);
        EXPECT_FALSE(motion_->IsMoving());
        EXPECT_NEAR(glm::length(Camera()->position() - engine::Vector3(10, 2, -5)), 0.0f, 1e-3f);
        EXPECT_NEAR(engine::QuaternionMath::Angle(Camera()->rotation(), engine::QuaternionMath::Euler(0, 30, 0)), 0.0f,
                    0.1f);
    }
}

TEST_F(RampCamera, AMoveIntoFreeKeepsTrackingTheFollowCameraWhileItMoves) {
    engine::Transform* core = engine::GameObject::Create("FollowCamera")->transform();
    core->set_position({0, 3, -12});
    motion_->CameraCore = core;
    motion_->StickFreeToCoreCamera(true);
    Camera()->set_position({10, 2, -5});
    motion_->FreeToCameraScenary();
    for (int i = 0; i < 40; ++i) {
        core->set_position(core->position() + engine::Vector3(0.2f, 0, 0));
        runtime_->Step();
    }
    runtime_->Step();
    EXPECT_FALSE(motion_->IsMoving());
    EXPECT_NEAR(glm::length(Camera()->position() - core->position()), 0.0f, 1e-3f);
    motion_->Hide();
    EXPECT_FALSE(motion_->CameraScenary.Get()->gameObject()->activeSelf());
    EXPECT_EQ(motion_->CameraScenary.Get()->depth(), -100.0f);
}

TEST_F(SceneCameras, TheMenuCameraClampsItsTargetHeightKeepsTheLookAtAndGlidesAFractionPerFrame) {
    engine::GameObject* go = engine::GameObject::Create("MenuCamera");
    go->transform()->set_position({0, 2, -6});
    auto* menu = go->AddComponent<MenuMainCamera>();
    EXPECT_EQ(MenuMainCamera::Instance(), menu);
    EXPECT_EQ(menu->target_lookAt, engine::Vector3(0, 2, 4));
    menu->IsMinY = true;
    menu->MinY = 0.5f;
    menu->pos_smooth = 0.5f;
    menu->lookAt_smooth = 1.0f;
    menu->SetTarget({1, 0.4f, -2}, {1, 1, 0}, 0.2f);
    EXPECT_EQ(menu->target_position, engine::Vector3(1, 0.5f, -2));
    EXPECT_NEAR(menu->target_lookAt.y, 0.8f, 1e-6f);
    runtime_->Step();
    EXPECT_NEAR(go->transform()->position().x, 0.5f, 1e-5f);
    runtime_->RunFor(1.0f);
    EXPECT_NEAR(glm::length(go->transform()->position() - menu->target_position), 0.0f, 1e-4f);
    const engine::Vector3 toward = glm::normalize(menu->target_lookAt - go->transform()->position());
    EXPECT_NEAR(glm::dot(go->transform()->forward(), toward), 1.0f, 1e-4f);
    engine::LogCapture log;
    menu->PredefinedPositions.push_back({{0, 1, -3}, {0, 1, 0}});
    menu->SetFromPredefined(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Menu camera: no predefined framing 3"));
    menu->SetFromPredefined(0);
    EXPECT_EQ(menu->target_position, engine::Vector3(0, 1, -3));
    menu->SetDefault();
    EXPECT_EQ(menu->target_position, engine::Vector3(0, 2, -6));
}

TEST_F(SceneCameras, CameraPointsAreFoundInAnyCaseWithinTheirParentElseDirectlyUnderTheController) {
    engine::GameObject* root = engine::GameObject::Create("CameraPoints");
    root->SetActive(false);
    auto make = [](const char* name, engine::Transform* parent) {
        engine::Transform* t = engine::GameObject::Create(name)->transform();
        t->SetParent(parent, false);
        return t;
    };
    engine::Transform* rider = make("Rider", root->transform());
    engine::Transform* patch = make("Buttpatch", make("Back", rider));
    engine::Transform* helmet = make("Helmet", root->transform());
    make("Helmet", rider);
    auto* points = root->AddComponent<CameraPositionsController>();
    root->SetActive(true);
    struct Case {
        const char* name;
        const char* parent;
        engine::Transform* found;
    };
    for (const Case& c :
         {Case{"buttpatch", "rider", patch}, Case{"BUTTPATCH", "RiDeR", patch}, Case{"Helmet", "1975", helmet},
          Case{"Gloves", "rider", nullptr}, Case{"Buttpatch", "nobody", nullptr}}) {
        EXPECT_EQ(points->GetByName(c.name, c.parent), c.found) << c.name << " / " << c.parent;
    }
    EXPECT_EQ(root->name(), "CameraPoints");
    EXPECT_EQ(patch->gameObject()->name(), "buttpatch");
}

}  // namespace
}  // namespace mx::test
