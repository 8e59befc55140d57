/*
 * Makes the visual bike and hips repeat the physical ones. Update eases the hip and look-at
 * weights, and UpdateRigView, which the component joins to RigViewPass at the Finish stage, copies
 * the wheel angles and suspension travel before blending the hips. Start must have run first,
 * since it records the hips' starting pose. The trick and crash handlers steer it by changing the
 * weights and flags that those two methods read.
 */
#include "src/riding/animation/PlayerVisualControl.h"

#include <algorithm>

#include "engine/animation/LookAtIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/abilities/LeanOld.h"

namespace mx {

namespace {

float Dot(const engine::Vector3& a, const engine::Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

void PlayerVisualControl::Start() {
    if (engine::Transform* hips = HipVisual.Get()) {
        HipStartPosition = hips->localPosition();
        hips_start_eulers = hips->localEulerAngles();
    }
    HipFollow = true;
    // A solver that is already linked is kept; otherwise the first one found under the visual root
    // is taken.
    if (!LookAtIk && VisualRoot) {
        auto found = VisualRoot->gameObject()->GetComponentsInChildren<engine::LookAtIK>(true);
        if (!found.empty()) LookAtIk = found.front();
    }
    // Both weights start equal, so the head does not fade in when the vehicle appears.
    target_lookatik_weight = 0.45f;
    current_lookatik_weight = 0.45f;
    _started = true;
}

void PlayerVisualControl::OnEnable() {
    if (RigViewPass* pass = RigViewPass::Current()) pass->Join(this, this, RigViewPass::Stage::Finish);
}

void PlayerVisualControl::OnDisable() {
    if (RigViewPass* pass = RigViewPass::Current()) pass->Leave(this);
}

void PlayerVisualControl::Update() {
    // Within a trick the step is a fixed fifth per frame. Outside it the step scales with frame
    // time, 12 * 1/60 = 0.2 at 60 frames a second, and the goal is lowered by
    // IdleStandHipFollowFactor.
    if (InTrick) {
        HipFollowFactor = engine::Mathf::Lerp(HipFollowFactor, target_hip_follow_factor, 0.2f);
    } else {
        HipFollowFactor =
            engine::Mathf::Lerp(HipFollowFactor, 1.0f - IdleStandHipFollowFactor, 12.0f * engine::Time::deltaTime());
    }
    current_lookatik_weight =
        engine::Mathf::Lerp(current_lookatik_weight, UseLookAtIK ? target_lookatik_weight : 0.0f, 0.07f);
    if (engine::LookAtIK* look = LookAtIk.Get()) {
        look->solver.SetLookAtWeight(current_lookatik_weight, current_lookatik_weight, current_lookatik_weight, 0.0f,
                                     0.0f, 0.0f, 0.0f);
    }
}

void PlayerVisualControl::UpdateRigView() {
    // Moving the hips before Start would make it record an already shifted pose as the starting
    // one.
    if (!_started) return;
    if (const engine::Transform* physical = FrontPhysicsWheel.Get()) {
        if (engine::Transform* visual = FrontVisualWheel.Get()) {
            visual->set_localEulerAngles(FrontWheelBaseEulers + FrontWheelSpin * physical->localEulerAngles().z);
        }
    }
    if (const engine::Transform* physical = RearPhysicsWheel.Get()) {
        if (engine::Transform* visual = RearVisualWheel.Get()) {
            visual->set_localEulerAngles(RearWheelBaseEulers + RearWheelSpin * physical->localEulerAngles().z);
        }
    }
    if (const engine::HingeJoint* joint = RearSusJoint.Get()) {
        if (engine::Transform* visual = RearVisualSuspension.Get()) {
            visual->set_localEulerAngles(StartRearEulers +
                                         RearSusAxis * ((RearSuspAngleOffset - joint->angle()) * RearSusMult));
        }
    }
    if (const engine::ConfigurableJoint* joint = FrontSusJoint.Get()) {
        const engine::Rigidbody* connected = joint->connectedBody();
        engine::Transform* visual = FrontVisualSuspension.Get();
        if (connected != nullptr && visual != nullptr) {
            // The joint can be read from either side: its own position seen from the connected
            // body, or the connected body's position seen from the joint. The offset and factor
            // must be set to match the side chosen.
            const engine::Vector3 p =
                FrontSusReadFromConnected
                    ? connected->transform()->InverseTransformPoint(joint->transform()->position())
                    : joint->transform()->InverseTransformPoint(connected->transform()->position());
            // The clamp holds the visual fork within its limits even when the physical joint
            // overshoots.
            const float travel = std::clamp(FrontSuspPosOffset - Dot(p, FrontSusReadAxis) * FrontSuspPosMult,
                                            FrontSusClampMin, FrontSusClampMax);
            visual->set_localPosition(FrontStartSusPos + FrontSusDirection * travel);
        }
    }
    // HipJoint only decides here whether to follow at all; FollowHips takes its position from
    // HipPhysical.
    if (HipJoint && HipFollow) FollowHips();
}

void PlayerVisualControl::FollowHips() {
    engine::Transform* visual = HipVisual.Get();
    const engine::Transform* physical = HipPhysical.Get();
    if (visual == nullptr || physical == nullptr) return;
    // The lean's visual offset, measured from the joint it reads the hips through.
    engine::Vector3 lean{0.0f};
    if (const LeanOld* l = Lean.Get()) {
        if (const engine::ConfigurableJoint* joint = l->PhysicsHipsJoint.Get()) {
            lean = l->VisualHipsPosition - joint->transform()->position();
        }
    }
    const engine::Vector3 target = physical->position() + lean +
                                   engine::Vector3(AccelBikeEffectorHipsOffset.x, AccelBikeEffectorHipsOffset.y, 0.0f);
    // The position must be set before the tilt is worked out, because the tilt reads the resulting
    // local position.
    visual->set_position(engine::VectorMath::Lerp(visual->position(), target, HipFollowFactor));
    // Counts only movement below the starting local z, capped at 1. From 0.2 down to 0.05 gives
    // 0.15, so the hips tilt by 0.15 * LeanRotationOffset degrees; movement above the start gives
    // 0 and no tilt.
    const float d = std::clamp((HipStartPosition - visual->localPosition()).z, 0.0f, 1.0f);
    const engine::Quaternion tilt = engine::QuaternionMath::Euler(d * LeanRotationOffset, 0.0f, 0.0f);
    // Hips that turn with the physical ones take their local rotation and add the tilt on top;
    // otherwise the tilt is added to the x angle recorded in Start.
    const engine::Quaternion pose =
        HipsTurnWithPhysical
            ? physical->localRotation() * tilt
            : engine::QuaternionMath::Euler(hips_start_eulers + engine::Vector3(d * LeanRotationOffset, 0.0f, 0.0f));
    visual->set_localRotation(engine::QuaternionMath::Lerp(visual->localRotation(), pose, HipFollowFactor));
}

// The hips are released at once, by setting both the factor and its target to 0, while the look-at
// weight only gets a new target and fades at 7 % of the gap per frame.
void PlayerVisualControl::StartTrickHandled() {
    HipFollowFactor = 0.0f;
    target_hip_follow_factor = 0.0f;
    target_lookatik_weight = 0.0f;
    InTrick = true;
}

// With InTrick cleared, Update brings the hips back through its time-scaled branch, so they return
// gradually from the trick's pose.
void PlayerVisualControl::EndTrickHandled() {
    target_hip_follow_factor = 1.0f;
    target_lookatik_weight = 0.45f;
    InTrick = false;
}

// Clearing HipFollow holds the visual hips even if UpdateRigView is still called. The look-at
// solver is a separate component, so disabling this one would not stop it.
void PlayerVisualControl::CrashCollisionHandled() {
    HipFollow = false;
    HeadLookat = false;
    target_hip_follow_factor = 0.0f;
    set_enabled(false);
    if (engine::LookAtIK* look = LookAtIk.Get()) look->set_enabled(false);
}

}  // namespace mx
