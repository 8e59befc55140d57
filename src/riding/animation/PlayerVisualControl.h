#pragma once
// Finishes the player's visual rig after each frame (in the rig view pass, after the stick rigs): the visual wheels
// turn with the physical wheels, the visual swing arm and fork follow the suspension joints, the visual hips are
// blended between the physical hips (with the lean's visual offset) and the animated pose, and the head look-at weight
// eases in and out. A trick lets the hips go at once; a crash stops every update. The spin and travel axes are fields:
// the defaults suit a model whose wheels spin about their own z and whose swing arm turns about up, as the rig of a
// dedicated bike model would; the assembly sets them for the model it builds.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/SharedEventsHandler.h"
#include "src/riding/rig/RigViewPass.h"

namespace engine {
class ConfigurableJoint;
class HingeJoint;
class LookAtIK;
}  // namespace engine

namespace mx {

class LeanOld;

class PlayerVisualControl final : public SharedEventsHandler, public IRigView {
public:
    PlayerVisualControl() = default;
    PlayerVisualControl(const PlayerVisualControl&) = default;

    engine::Ref<engine::Transform> FrontPhysicsWheel, RearPhysicsWheel;
    engine::Ref<engine::Transform> FrontVisualWheel, RearVisualWheel;
    // Visual wheel local Euler angles := base + spin × the physical wheel's local z angle.
    engine::Vector3 FrontWheelBaseEulers{90.0f, 0.0f, 0.0f}, FrontWheelSpin{0.0f, 0.0f, 1.0f};
    engine::Vector3 RearWheelBaseEulers{0.0f, 0.0f, 90.0f}, RearWheelSpin{0.0f, -1.0f, 0.0f};

    engine::Ref<engine::HingeJoint> RearSusJoint;
    engine::Ref<engine::Transform> RearVisualSuspension;
    engine::Vector3 StartRearEulers{0.0f, 352.1757f, 0.0f};
    engine::Vector3 RearSusAxis{0.0f, 1.0f, 0.0f};
    float RearSuspAngleOffset = 0.0f;
    float RearSusMult = 1.0f;

    engine::Ref<engine::ConfigurableJoint> FrontSusJoint;
    engine::Ref<engine::Transform> FrontVisualSuspension;
    engine::Vector3 FrontStartSusPos{0.03f, 0.0f, 1.05028f};
    // The travel is read along FrontSusReadAxis of the connected body's position in the joint's space (or,
    // with FrontSusReadFromConnected, of the joint's body in the connected body's space, which a fork that
    // twists a little on its slider does not skew) and applied along FrontSusDirection of the visual fork's
    // parent.
    bool FrontSusReadFromConnected = false;
    engine::Vector3 FrontSusReadAxis{0.0f, 1.0f, 0.0f};
    engine::Vector3 FrontSusDirection{0.0f, 0.0f, 1.0f};
    float FrontSuspPosOffset = 0.0f;
    float FrontSuspPosMult = 1.0f;
    float FrontSusClampMin = -1.0f;
    float FrontSusClampMax = 1.0f;

    engine::Ref<engine::ConfigurableJoint> HipJoint;  // the bike's joint holding the rider's hips
    engine::Ref<engine::Transform> HipPhysical;       // the physical hips it holds
    engine::Ref<LeanOld> Lean;
    engine::Ref<engine::Transform> HipVisual;
    engine::Vector3 HipStartPosition{0.0f};
    engine::Vector3 hips_start_eulers{0.0f};
    float LeanRotationOffset = 0.0f;
    // The hips' pose turns with the physical hips (their give on the bike's joint) instead of staying at
    // hips_start_eulers: for a model whose hips are the physical hips' own copy.
    bool HipsTurnWithPhysical = false;
    engine::Vector2 AccelBikeEffectorHipsOffset{0.0f, 0.0f};
    bool HipFollow = false;
    float HipFollowFactor = 1.0f;
    float target_hip_follow_factor = 1.0f;
    float IdleStandHipFollowFactor = 0.0f;

    // The visual model, where the look-at IK is looked for: the physical rig's own solver is never driven.
    engine::Ref<engine::Transform> VisualRoot;
    engine::Ref<engine::LookAtIK> LookAtIk;
    bool UseLookAtIK = false;
    float target_lookatik_weight = 0.45f;
    float current_lookatik_weight = 0.45f;
    bool InTrick = false;
    bool HeadLookat = true;
    engine::Ref<engine::Transform> HeadBone;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    // The after-frame part; nothing before Start has read the model's rest pose.
    void UpdateRigView() override;
    void CrashCollisionHandled() override;
    void StartTrickHandled() override;
    void EndTrickHandled() override;

private:
    void FollowHips();
    bool _started = false;
};

}  // namespace mx
