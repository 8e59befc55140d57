#pragma once
// Two-bone limb IK component: drives bone1 (upper), bone2 (middle) and bone3 (end)
// towards a goal after LateUpdate, bending towards the bend goal.
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

struct IKSolverLimb {
    enum class BendModifier { Animation = 0, Target = 1, Parent = 2, Arm = 3, Goal = 4 };

    Ref<Transform> bone1, bone2, bone3;
    AvatarIKGoal goal = AvatarIKGoal::LeftHand;
    BendModifier bendModifier = BendModifier::Animation;
    Vector3 IKPosition{0.0f};
    Quaternion IKRotation{1, 0, 0, 0};
    float IKPositionWeight = 1.0f;
    float IKRotationWeight = 1.0f;
    // Bend goal point (world); used with bendModifier Goal or whenever its weight is above 0.
    Vector3 bendGoalPosition{0.0f};
    float bendModifierWeight = 1.0f;

    void SetIKPosition(const Vector3& p) { IKPosition = p; }
    void SetIKRotation(const Quaternion& q) { IKRotation = q; }
    void SetIKPositionWeight(float w) { IKPositionWeight = w; }
    void SetIKRotationWeight(float w) { IKRotationWeight = w; }
    void SetBendGoalPosition(const Vector3& p, float weight) {
        bendGoalPosition = p;
        bendModifierWeight = weight;
        bendModifier = BendModifier::Goal;
    }
    bool IsValid() const { return bone1 && bone2 && bone3; }
    // Solves once on the bones' current pose.
    void Update();
};

class LimbIK : public Behaviour, public IKSolverComponent {
public:
    LimbIK() = default;
    LimbIK(const LimbIK& o) : Behaviour(o), IKSolverComponent(), solver(o.solver) {}

    IKSolverLimb solver;

    void OnEnable() override;
    void OnDisable() override;
    void SolveIK() override;
};

}  // namespace engine
