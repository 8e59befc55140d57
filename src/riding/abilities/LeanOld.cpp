/*
 * Leans the rider by moving the hips joint's target and derives a visual hips position from the
 * result. FixedUpdate takes the lean from the buttons, passes it to the rear wheel's friction and
 * the IK, then treats a near upright and a turned bike differently. It leaves pitch_coef, the
 * visual blend and LeanState for LateUpdate, which computes VisualHipsPosition.
 * RevertToIdlePoseBeforeTrick takes the joint over through a flag that FixedUpdate respects.
 */
#include "src/riding/abilities/LeanOld.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/core/Waits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/LookObjTarget.h"

namespace mx {

using engine::Mathf;
using engine::Vector3;
using engine::VectorMath;

// Forward wins when both buttons are held, as in FixedUpdate; frictionFactor scales all three
// values.
float LeanOld::CurrentFriction() const {
    const float friction = UIGameInputHandler::MassForwardButtonPressed() ? LeanForwardFriction
                           : UIGameInputHandler::MassBackButtonPressed()  ? LeanBackFriction
                                                                          : NeutralFriction;
    return frictionFactor * friction;
}

float LeanOld::BodyEulerZ() const {
    const engine::Rigidbody* body = PhysicsRootBody.Get();
    return body ? engine::QuaternionMath::EulerAngles(body->rotation()).z : 0.0f;
}

float LeanOld::SignedPitch() const {
    const engine::Rigidbody* body = PhysicsRootBody.Get();
    if (body == nullptr) return 0.0f;
    const Vector3 up = body->rotation() * Vector3(0.0f, 1.0f, 0.0f);
    return VectorMath::SignedAngle(up, Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
}

void LeanOld::SetIkState(LeanStates state) {
    if (::mx::IKLeanController* ik = IkLeanController.Get()) ik->CurrentState = state;
}

void LeanOld::LookForwardIdle() {
    ::mx::LookObjTarget* look = LookObjTarget.Get();
    if (look != nullptr && look->currentLookState != HeadLookState::LookForwardIdle)
        look->SetLookState(HeadLookState::LookForwardIdle);
}

void LeanOld::Start() {
    if (!ground_controller) ground_controller = GetComponentInChildren<GroundMXController>();
    // The wheel's own copy, so that no other vehicle sharing the template's material feels this lean.
    if (!RearWheelPhysMat)
        if (engine::Collider* wheel = RearWheelCollider.Get()) RearWheelPhysMat = wheel->material();
}

void LeanOld::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    const bool forward = UIGameInputHandler::MassForwardButtonPressed();
    const bool back = UIGameInputHandler::MassBackButtonPressed();

    // 1-4: the lean, the rear wheel's grip, the visual blend and the IK hear of it in every step.
    LeanState = forward ? LeanStates::Forward : back ? LeanStates::Back : LeanStates::Idle;
    if (engine::PhysicMaterial* material = RearWheelPhysMat.Get()) {
        const float friction = CurrentFriction();
        material->set_staticFriction(friction);
        material->set_dynamicFriction(friction);
    }
    // The target is the one set in an earlier step, since the branches below choose it only later;
    // at a step of 0.02 a tenth of the gap closes.
    visual_coef = Mathf::Lerp(visual_coef, target_visual_coef, 5.0f * dt);
    SetIkState(LeanState);
    // While the revert routine runs it alone moves the joint. Carrying on here would pull the
    // target back towards the buttons' lean, and the routine might not reach the middle.
    if (RevertToIdleBeforeTrick) return;

    engine::ConfigurableJoint* joint = PhysicsHipsJoint.Get();
    const engine::Rigidbody* body = PhysicsRootBody.Get();
    if (joint == nullptr || body == nullptr) return;
    const Vector3 target = forward ? LeanForwardTargetPosition
                           : back  ? LeanBackwardTargetPosition
                                   : LeanMiddleTargetPosition;
    const float eulerZ = BodyEulerZ();
    const bool nearUpright = (eulerZ > 0.0f && eulerZ < 40.0f) || (eulerZ > 330.0f && eulerZ < 360.0f);

    if (nearUpright) {
        target_visual_coef = 1.0f;
        const float t = Mathf::InverseLerp(-30.0f, 30.0f, SignedPitch());
        // Maps a pitch of -30..30 to 1..-1. A pitch of 15 gives t = 0.75 and a coefficient of
        // -0.5, so the shift below is -0.1.
        pitch_coef = (t - 0.5f) * -2.0f;
        float shift = 0.0f;
        if (forward) {
            // A forward lean takes no pitch shift, and the zero also keeps LateUpdate's upward
            // offsets free of pitch.
            pitch_coef = 0.0f;
        } else {
            shift = pitch_coef * 0.2f;
        }
        const Vector3 goal = VectorMath::ClampMagnitude(target + joint->transform()->right() * shift, 0.2f);
        joint->set_targetPosition(VectorMath::Lerp(joint->targetPosition(), goal, LeanSpeed * dt));
        LookForwardIdle();
    } else {
        target_visual_coef = 0.0f;
        const float spin = body->angularVelocity().z;
        Vector3 goal = target;
        goal.z += (forward && spin <= 0.0f) ? -0.2f : 0.0f;
        // Away from upright the joint follows at a fifth of the usual rate.
        joint->set_targetPosition(VectorMath::Lerp(joint->targetPosition(), goal, LeanSpeed * 0.2f * dt));
        // Upside down the buttons mean what the spin does.
        LeanState = (forward || back) ? (spin > 0.0f ? LeanStates::Back : LeanStates::Forward) : LeanStates::Idle;
        // Replaces the state set from the buttons earlier in this step: holding forward while the
        // spin is positive ends as Back, for the IK and for LateUpdate's offset alike.
        SetIkState(LeanState);
        const GroundMXController* ground = ground_controller.Get();
        const bool inAir = ground != nullptr && ground->groundedState == GroundedState::InAirBoth;
        ::mx::LookObjTarget* look = LookObjTarget.Get();
        if (inAir && eulerZ > 60.0f && eulerZ < 325.0f) {
            // Told only on a change, so the look's change event fires once per change.
            HeadLookState want = look ? look->currentLookState : HeadLookState::LookForwardIdle;
            // Between the two cases the head keeps its present look: a spin of -1, or a positive
            // one without the back button, changes nothing, so the look does not flicker around
            // zero spin.
            if (spin > 0.0f && back) {
                want = HeadLookState::LeanBack;
            } else if (spin < -2.5f) {
                want = HeadLookState::LeanForward;
            }
            if (look != nullptr && look->currentLookState != want) look->SetLookState(want);
        } else {
            LookForwardIdle();
        }
    }
    prev_leanState = LeanState;
}

void LeanOld::Update() {
    const bool forward = UIGameInputHandler::MassForwardButtonPressed();
    const bool back = UIGameInputHandler::MassBackButtonPressed();
    const float goal = forward ? 1.0f : back ? -1.0f : 0.0f;
    // Closes 15 percent of the gap each frame: with forward held from rest it reads 0.15, then
    // 0.2775.
    ForStartLineCoef = Mathf::Lerp(ForStartLineCoef, goal, 0.15f);
}

void LeanOld::LateUpdate() {
    const Vector3 offset = LeanState == LeanStates::Back      ? VisualLeanBackOffset
                           : LeanState == LeanStates::Forward ? VisualLeanForwOffset
                                                              : VisualLeanIdleOffset;
    currentVisualOffset = VectorMath::Lerp(currentVisualOffset, offset, VisualOffsetSmooth);
    const engine::ConfigurableJoint* joint = PhysicsHipsJoint.Get();
    if (joint == nullptr) return;
    const engine::Transform* hips = joint->transform();
    // One upward offset fades as pitch_coef falls below zero, the other grows as it rises above.
    // At -0.5, a is 0.5 and b is 0; at 0.5, a is 1 and b is 0.5.
    const float a = pitch_coef < 0.0f ? pitch_coef + 1.0f : 1.0f;
    const float b = pitch_coef > 0.0f ? pitch_coef : 0.0f;
    // Only the field is written, the hips node itself is not moved. As visual_coef falls to 0 on a
    // turned bike, the result settles on the physical hips position.
    VisualHipsPosition = hips->position() + hips->forward() * (currentVisualOffset.x * std::abs(visual_coef)) +
                         hips->up() * (currentVisualOffset.y * a * visual_coef) +
                         hips->up() * (currentVisualOffset.z * b * visual_coef);
}

void LeanOld::SetHipJointposition(const Vector3& position) {
    // Set at once, without easing; the next FixedUpdate that drives the joint eases on from here.
    if (engine::ConfigurableJoint* joint = PhysicsHipsJoint.Get()) joint->set_targetPosition(position);
}

// Eases the hips to the middle pose in physics steps and then runs the callback. Each step closes
// 30 percent of the gap, so from a distance of 0.2 the limit of 0.01 is reached after nine moves.
// If the lean is destroyed meanwhile, the routine ends without the callback.
engine::Routine LeanOld::RevertToIdlePoseBeforeTrick(std::function<void()> callback) {
    // The routine may run on another component's host: check this lean is still there at every step.
    const engine::Ref<LeanOld> self(this);
    self->RevertToIdleBeforeTrick = true;
    while (true) {
        LeanOld* lean = self.Get();
        if (lean == nullptr) co_return;
        engine::ConfigurableJoint* joint = lean->PhysicsHipsJoint.Get();
        // With no joint, or with the hips already in the middle, the loop ends at once and the
        // callback still runs.
        if (joint == nullptr || glm::distance(joint->targetPosition(), lean->LeanMiddleTargetPosition) <= 0.01f) break;
        joint->set_targetPosition(VectorMath::Lerp(joint->targetPosition(), lean->LeanMiddleTargetPosition, 0.3f));
        co_await engine::WaitForFixedUpdate{};
    }
    // Cleared before the callback, so FixedUpdate has the joint back whatever the callback does.
    self->RevertToIdleBeforeTrick = false;
    if (callback) callback();
}

}  // namespace mx
