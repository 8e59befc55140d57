// The rig companions: a fixed roll kept under a turning parent, and the T-pose tool's one-shot flags
// (record, destroy the ragdoll, apply with the last record of a name winning).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/rig/EnforceToTPose.h"
#include "src/riding/rig/FixedEulers.h"
#include "tests/support/QuietRuntime.h"

namespace mx {
namespace {

using RigToolsTest = test::QuietRuntimeTest;

TEST_F(RigToolsTest, FixedEulersHoldsItsRollWhateverTheParentDoes) {
    engine::Transform* bike = Node("Bike", nullptr);
    engine::Transform* label = Node("Label", bike);
    // The label hangs under the bike, so without the component it would take over every turn of
    // its parent.
    label->gameObject()->AddComponent<FixedEulers>()->FixedZAngle = 15.0f;
    const engine::Quaternion level = engine::QuaternionMath::Euler(0.0f, 0.0f, 15.0f);
    // The first turn is pure roll and the second mixes all three axes, so correcting the roll
    // alone would not be enough.
    for (const engine::Vector3& turn : {engine::Vector3(0.0f, 0.0f, 120.0f), engine::Vector3(40.0f, 70.0f, -30.0f)}) {
        bike->set_eulerAngles(turn);
        runtime_->Step();
        // Compares world rotations by the angle between them, which avoids the many Euler triples
        // that describe one rotation.
        EXPECT_LT(engine::QuaternionMath::Angle(label->rotation(), level), 0.01f);
    }
}

// Two skeletons with the same bone names are used: poses are recorded from the first and applied
// to the second by name, so the names have to match.
TEST_F(RigToolsTest, TPoseFlagsActOnceEach) {
    engine::Transform* source = Node("Hips", nullptr);
    engine::Transform* arm = Node("Arm", source);
    arm->set_rotation(engine::QuaternionMath::Euler(0.0f, 0.0f, 90.0f));
    engine::Transform* destination = Node("Hips", nullptr);
    engine::Transform* destArm = Node("Arm", destination);
    // These three parts make the destination arm a ragdoll bone, giving the destroy flag something
    // to remove.
    destArm->gameObject()->AddComponent<engine::Rigidbody>();
    destArm->gameObject()->AddComponent<engine::CapsuleCollider>();
    destArm->gameObject()->AddComponent<engine::CharacterJoint>();

    auto* tool = engine::GameObject::Create("Tool")->AddComponent<EnforceToTPose>();
    tool->RootBone = source;
    tool->DestinationBone = destination;
    tool->BoneToDestroyRagdoll = destination;
    // A leftover record shows whether recording appends or replaces: appending would give three
    // entries, replacing gives two.
    tool->TPoseData = {{"Stale", engine::Quaternion(1, 0, 0, 0)}};
    tool->GetFromSource = true;
    runtime_->Step();
    EXPECT_FALSE(tool->GetFromSource);
    ASSERT_EQ(tool->TPoseData.size(), 2u);  // replaced: the hips and the arm
    // The parent is recorded before its child, so the hips are entry 0 and the arm is entry 1.
    EXPECT_EQ(tool->TPoseData[1].first, "Arm");

    // A repeated name: its last record wins.
    tool->TPoseData.emplace_back("Arm", engine::QuaternionMath::Euler(0.0f, 30.0f, 0.0f));
    // Both flags are raised before a single step, so applying the pose and stripping the ragdoll
    // must work in the same frame.
    tool->SetToDestination = true;
    tool->DestroyRagdoll = true;
    runtime_->Step();
    EXPECT_FALSE(tool->SetToDestination);
    EXPECT_FALSE(tool->DestroyRagdoll);
    // The list holds the arm twice, first with 90 degrees about z from the source and then with 30
    // about y; the angle shows that the later one was used.
    EXPECT_LT(engine::QuaternionMath::Angle(destArm->rotation(), engine::QuaternionMath::Euler(0.0f, 30.0f, 0.0f)),
              0.01f);
    EXPECT_EQ(destArm->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(destArm->gameObject()->GetComponent<engine::CapsuleCollider>(), nullptr);
    EXPECT_EQ(destArm->gameObject()->GetComponent<engine::CharacterJoint>(), nullptr);

    // Nothing more happens once the flags are down.
    arm->set_rotation(engine::Quaternion(1, 0, 0, 0));
    runtime_->Step();
    // Two recorded entries and the one added by hand make three. Another recording would have
    // replaced the list and brought it back to two.
    EXPECT_EQ(tool->TPoseData.size(), 3u);
}

}  // namespace
}  // namespace mx
