/*
 * Moves the hips joint's target in two eased stages: the buttons pull target_lean_pos, and the
 * joint follows that lean minus a balance point taken from the pitch. Update copies the buttons
 * and FixedUpdate works from the last copy, however many physics steps a frame has.
 */
#include "src/riding/abilities/Lean.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

using engine::Vector3;
using engine::VectorMath;

void Lean::Update() {
    isMassForwardButtonPressed = UIGameInputHandler::MassForwardButtonPressed();
    isMassBackButtonPressed = UIGameInputHandler::MassBackButtonPressed();
    isAccelButtonPressed = UIGameInputHandler::AccelButtonPressed();
    isStopButtonPressed = UIGameInputHandler::BreakButtonPressed();
}

void Lean::FixedUpdate() {
    engine::ConfigurableJoint* joint = PhysicsHipsJoint.Get();
    const engine::Rigidbody* body = PhysicsRootBody.Get();
    if (joint == nullptr || body == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 aim = isMassForwardButtonPressed ? LeanForwardTargetPosition
                        : isMassBackButtonPressed  ? LeanBackwardTargetPosition
                                                   : LeanMiddleTargetPosition;
    target_lean_pos = VectorMath::Lerp(target_lean_pos, aim, LeanSpeed * dt);
    const Vector3 up = body->rotation() * Vector3(0.0f, 1.0f, 0.0f);
    const float pitch = VectorMath::SignedAngle(up, Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
    const float t = engine::Mathf::InverseLerp(-20.0f, 20.0f, pitch);
    const Vector3 balance = VectorMath::Lerp(LeanForwardTargetPosition, LeanBackwardTargetPosition, 1.0f - t);
    // At a pitch of 20 or more the balance point is the forward target. With the default targets
    // and no button the goal is then (0, 0.07, 0.2); a full backward lean gives (0, 0.19, 0.4),
    // about 0.44 long, which is cut to 0.27.
    const Vector3 goal = VectorMath::ClampMagnitude(target_lean_pos - balance, 0.27f);
    joint->set_targetPosition(VectorMath::Lerp(joint->targetPosition(), goal, 2.0f * FollowJointSpped * dt));
}

}  // namespace mx
