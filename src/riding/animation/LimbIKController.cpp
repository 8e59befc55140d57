/*
 * Feeds a LimbIK component its goal, bend hint and weights from scene transforms. Update eases
 * LerpFactor, then LateUpdate passes it on as the weight, so one number fades the whole limb.
 */
#include "src/riding/animation/LimbIKController.h"

#include "engine/animation/LimbIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace mx {

void LimbIKController::Start() {
    engine::LimbIK* limb = GetComponent<engine::LimbIK>();
    Limb = limb;
    if (limb == nullptr) return;
    engine::IKSolverLimb& solver = limb->solver;
    // Fills only the bones left empty: this object is the chain's end, its parent the middle and
    // its grandparent the root.
    if (!solver.bone3) solver.bone3 = transform();
    engine::Transform* parent = transform()->parent();
    if (parent != nullptr) {
        if (!solver.bone2) solver.bone2 = parent;
        if (!solver.bone1 && parent->parent() != nullptr) solver.bone1 = parent->parent();
    }
}

void LimbIKController::Update() {
    // The step is per frame, not per second: from 1 towards 0 it gives 0.7, then 0.49.
    LerpFactor = engine::Mathf::Lerp(LerpFactor, target_lerp_factor, 0.3f);
}

void LimbIKController::LateUpdate() {
    engine::LimbIK* limb = Limb.Get();
    if (!Enabled || limb == nullptr) return;
    engine::IKSolverLimb& solver = limb->solver;
    if (const engine::Transform* target = Target.Get()) {
        solver.SetIKPosition(target->position());
        solver.SetIKRotation(target->rotation());
    }
    if (const engine::Transform* bend = BendGoal.Get()) solver.SetBendGoalPosition(bend->position(), LerpFactor);
    solver.bendModifierWeight = LerpFactor;
    solver.SetIKPositionWeight(LerpFactor);
    solver.SetIKRotationWeight(LerpFactor);
}

// Clearing Enabled keeps LateUpdate out even if a later trick end raises the target again.
void LimbIKController::CrashCollisionHandled() {
    LerpFactor = 0.0f;
    target_lerp_factor = 0.0f;
    if (engine::LimbIK* limb = Limb.Get()) limb->set_enabled(false);
    Enabled = false;
}

}  // namespace mx
