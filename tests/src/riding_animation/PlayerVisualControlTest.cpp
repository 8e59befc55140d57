// The player's visual rig apart from a race: a model that lacks a bone is built without it (logged, the
// bone skipped, the rest kept on the vehicle), and the visual hips' blend through a trick and a crash.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/animation/AssignJackBikeLateUpdate.h"
#include "src/riding/animation/PlayerVisualControl.h"
#include "src/riding/rig/RigNameMap.h"
#include "tests/src/riding_animation/AnimationTestSupport.h"

namespace mx {
namespace {

using PlayerVisualControlTest = animtest::AnimationTest;

// Shows that a missing bone costs the rig only that bone. A rig is built over a live vehicle from
// a model without its front wheel, then both hierarchies are compared by bone name after a fall.
TEST_F(PlayerVisualControlTest, AModelWithoutABoneIsBuiltWithoutItAndTheRestFollows) {
    // The vehicle's own template with its front wheel taken out.
    engine::Template::Register("NoFrontWheel", [] {
        // The factory works on its own fresh instance, so the wheel is taken out of that instance
        // and the registered 1975 template keeps its bone for other tests.
        engine::GameObject* model = engine::Object::Instantiate(*RiderTemplates::Find("1975"));
        const RigNameMap::Map map = RigNameMap::Build(model->transform());
        engine::Object::DestroyImmediate(map.Find("FrontWheel")->gameObject());
        return model;
    });
    CoreMX* core = test::SpawnBike1975({0.0f, 200.0f, 0.0f});
    ASSERT_NE(core, nullptr);
    engine::GameObject* vehicle = core->transform()->root()->gameObject();
    engine::GameObject* holder = engine::GameObject::Create("PlayerVisual");
    // The holder stays inactive while the fields are filled in, so the component starts up with
    // its vehicle, bike id and models already set. SetActive(true) then builds the rig at once:
    // BikeInst is asserted without a step in between.
    holder->SetActive(false);
    auto* rig = holder->AddComponent<AssignJackBikeLateUpdate>();
    rig->Visual = vehicle->transform();
    rig->VisualMesh = holder->transform();
    rig->BikeId = "1975";
    rig->AssignMXModels = {{"1975", engine::Template::Find("NoFrontWheel")}};
    holder->SetActive(true);

    ASSERT_TRUE(rig->BikeInst);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Player rig: no bone \"FrontWheel\" in the visual model"));
    PlayerVisualControl* control = rig->VisualControl.Get();
    ASSERT_NE(control, nullptr);
    // Only the visual reference is empty. The physics wheel belongs to the vehicle, which still
    // has its bone.
    EXPECT_FALSE(control->FrontVisualWheel);
    EXPECT_TRUE(control->FrontPhysicsWheel);
    EXPECT_TRUE(control->RearVisualWheel);
    EXPECT_TRUE(control->HipJoint);
    Steps(30);  // falling
    const RigNameMap::Map physical = RigNameMap::Build(vehicle->transform());
    const RigNameMap::Map shown = RigNameMap::Build(rig->BikeInst->transform());
    // FrontWheel is left out because the shown model has none to compare. The others must be
    // within 5 mm of the physical bones.
    for (const char* name : {"Bike", "Pelvis", "RearWheel"}) {
        EXPECT_LT(glm::length(physical.Find(name)->position() - shown.Find(name)->position()), 0.005f) << name;
    }
}

// Drives the control's handlers directly on bare objects, with the hips moved by hand, so each
// expected position is a plain number on the x axis.
TEST_F(PlayerVisualControlTest, TheHipsLeaveTheBodyForATrickReturnAfterItAndStayAfterACrash) {
    engine::GameObject* bike = engine::GameObject::Create("Bike");
    // Kinematic, so gravity does not move the bike while the hips are being measured.
    bike->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    auto* joint = bike->AddComponent<engine::ConfigurableJoint>();
    engine::Transform* physicalHips = engine::GameObject::Create("PhysicsHips")->transform();
    engine::Transform* visualHips = engine::GameObject::Create("VisualHips")->transform();
    auto* control = bike->AddComponent<PlayerVisualControl>();
    control->HipJoint = joint;
    control->HipPhysical = physicalHips;
    control->HipVisual = visualHips;
    control->HipsTurnWithPhysical = true;
    Steps(1);
    physicalHips->set_position({1.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(visualHips->position().x, 1.0f, 1e-4f);  // on the body

    control->StartTrickHandled();
    // The body moves a metre after the trick has begun. Visual hips still at 1 after five frames
    // show that no part of the move was followed.
    physicalHips->set_position({2.0f, 0.0f, 0.0f});
    Steps(5);
    EXPECT_NEAR(visualHips->position().x, 1.0f, 1e-4f);  // left at once: the animation's alone
    control->EndTrickHandled();
    Steps(1);
    const float dt = test::kRidingDt;
    // With a step of 0.02 s the factor is 0.24 after one frame, so the return is a blend and not a
    // jump.
    EXPECT_NEAR(control->HipFollowFactor, 12.0f * dt, 1e-4f);  // back at 12 x delta time
    EXPECT_GT(visualHips->position().x, 1.0f);
    Steps(60);
    EXPECT_NEAR(visualHips->position().x, 2.0f, 1e-3f);

    control->CrashCollisionHandled();
    // The hips had settled at 2 before the crash, so any following left over would pull them
    // towards 3.
    physicalHips->set_position({3.0f, 0.0f, 0.0f});
    Steps(5);
    EXPECT_FALSE(control->enabled());
    EXPECT_NEAR(visualHips->position().x, 2.0f, 1e-3f);  // no longer moved
}

}  // namespace
}  // namespace mx
