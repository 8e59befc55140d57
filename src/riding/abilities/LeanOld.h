#pragma once
// The rider's weight on the bike. Each physics step it moves the target of the hips joint forward or
// back from the lean buttons (near upright it also follows the bike's pitch; strongly pitched it
// follows slowly and reads the lean from the spin), gives the rear wheel the friction of the lean, and
// passes the lean state to the rider's IK and the head-look state to the look target. Each frame it
// smooths the start-line lean for the animation, and after each frame it works out where the visual
// hips belong. Before a trick animation, a step routine brings the hips back to the middle first.
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/riding/abilities/LeanStates.h"

namespace engine {
class Collider;
class ConfigurableJoint;
class PhysicMaterial;
class Rigidbody;
}  // namespace engine

namespace mx {

class GroundMXController;
class IKLeanController;
class LookObjTarget;

class LeanOld : public engine::MonoBehaviour {
public:
    LeanOld() = default;
    LeanOld(const LeanOld&) = default;

    // The hips go to the middle (one step of the approach per physics step), then `callback` runs.
    engine::Routine RevertToIdlePoseBeforeTrick(std::function<void()> callback);
    void SetHipJointposition(const engine::Vector3& position);
    void StateChanged(LeanStates) {}
    engine::Vector3 IdleLeanVisualPosition() const { return engine::Vector3(0.0f); }

    // The rear-wheel friction the current buttons ask for (frictionFactor included).
    float CurrentFriction() const;
    // The bike body's Euler angle about z, 0..360, positive nose up.
    float BodyEulerZ() const;
    // The signed angle from the bike body's up to world up about z: negative nose up.
    float SignedPitch() const;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    engine::Ref<engine::ConfigurableJoint> PhysicsHipsJoint;
    engine::Vector3 LeanForwardTargetPosition{0.0f, -0.2f, -0.2f};
    engine::Vector3 LeanBackwardTargetPosition{0.0f, 0.2f, 0.2f};
    engine::Vector3 LeanMiddleTargetPosition{0.0f};
    engine::Ref<GroundMXController> ground_controller;
    engine::Ref<engine::PhysicMaterial> RearWheelPhysMat;
    // When RearWheelPhysMat is not set: the rear wheel's collider, whose own material it becomes at start.
    engine::Ref<engine::Collider> RearWheelCollider;
    float LeanBackFriction = 1.25f;
    float NeutralFriction = 1.17f;
    float LeanForwardFriction = 1.0f;
    float frictionFactor = 1.0f;
    engine::Vector3 VisualLeanBackOffset{0.0f};
    engine::Vector3 VisualLeanForwOffset{0.0f};
    engine::Vector3 VisualLeanIdleOffset{0.0f};
    float LeanSpeed = 2.5f;
    engine::Ref<engine::Rigidbody> PhysicsRootBody;
    engine::Ref<::mx::IKLeanController> IkLeanController;
    engine::Vector3 VisualHipsPosition{0.0f};
    float VisualOffsetSmooth = 0.3f;
    engine::Vector3 currentVisualOffset{0.0f};
    float pitch_coef = 0.0f;
    float visual_coef = 0.0f;
    float target_visual_coef = 0.0f;
    LeanStates LeanState = LeanStates::Idle;
    LeanStates prev_leanState = LeanStates::Idle;
    engine::Ref<::mx::LookObjTarget> LookObjTarget;
    float ForStartLineCoef = 0.0f;
    bool RevertToIdleBeforeTrick = false;

private:
    void SetIkState(LeanStates state);
    void LookForwardIdle();
};

}  // namespace mx
