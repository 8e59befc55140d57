/*
 * Runs the two-bone solver on three transforms: their world poses are copied into a chain, solved,
 * and only the rotations are written back. The component adds itself to the current
 * AnimationSystem when enabled and removes itself when disabled.
 */
#include "engine/animation/LimbIK.h"

#include "engine/animation/TwoBoneIKSolver.h"

namespace engine {

void IKSolverLimb::Update() {
    if (!IsValid()) return;
    Transform* a = bone1.Get();
    Transform* b = bone2.Get();
    Transform* c = bone3.Get();
    std::vector<IKBonePose> chain = {
        {a->position(), a->rotation()}, {b->position(), b->rotation()}, {c->position(), c->rotation()}};
    TwoBoneIKSolver::Goal g;
    g.position = IKPosition;
    g.rotation = IKRotation;
    g.positionWeight = IKPositionWeight;
    g.rotationWeight = IKRotationWeight;
    // In the other modes the goal stays unset and the solver keeps the current bend plane.
    if (bendModifier == BendModifier::Goal && bendModifierWeight > 0.0f) {
        g.bendGoal = bendGoalPosition;
        g.bendGoalWeight = bendModifierWeight;
    }
    TwoBoneIKSolver::Solve(chain, g);
    // Written from the root down, so each bone's own rotation is set after that of the bone before
    // it.
    a->set_rotation(chain[0].rotation);
    b->set_rotation(chain[1].rotation);
    c->set_rotation(chain[2].rotation);
}

void LimbIK::OnEnable() {
    if (auto* sys = AnimationSystem::Current()) sys->AddSolver(this);
}

void LimbIK::OnDisable() {
    if (auto* sys = AnimationSystem::Current()) sys->RemoveSolver(this);
}

void LimbIK::SolveIK() {
    if (isActiveAndEnabled()) solver.Update();
}

}  // namespace engine
