/*
 * Bends a chain of bones so that its end reaches for a target. Init records the rest pose relative
 * to the parent of the chain's root; each solve carries that pose back to world space, hands it
 * with the current joint positions to FabrikSolver, and writes the result to the transforms.
 * Enabling and disabling add and remove the component from the current AnimationSystem.
 */
#include "engine/animation/FabrikIK.h"

#include "engine/animation/FabrikSolver.h"
#include "engine/animation/IKMath.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {

// Copies the settings only: the recorded chain and rest pose stay empty, so the copy sets up its
// own on Init.
FabrikIK::FabrikIK(const FabrikIK& o)
    : Behaviour(o),
      IKSolverComponent(),
      ChainLength(o.ChainLength),
      Target(o.Target),
      Pole(o.Pole),
      Iterations(o.Iterations),
      Delta(o.Delta),
      SnapBackStrength(o.SnapBackStrength) {}

void FabrikIK::Init() {
    bones_.clear();
    restLocalPositions_.clear();
    restDirections_.clear();
    restRotations_.clear();
    initialized_ = false;
    if (ChainLength < 1) {
        Debug::LogError("FabrikIK on '" + name() + "': chain length must be at least 1");
        return;
    }
    std::vector<Transform*> chain;
    Transform* t = transform();
    // Walks up from this bone, so a ChainLength of 2 collects three transforms: this one, its
    // parent and its grandparent.
    for (int i = 0; i <= ChainLength && t; ++i) {
        chain.push_back(t);
        t = t->parent();
    }
    if (static_cast<int>(chain.size()) < ChainLength + 1) {
        Debug::LogError("FabrikIK on '" + name() + "': the chain is longer than the hierarchy");
        return;
    }
    std::reverse(chain.begin(), chain.end());
    Transform* space = chain.front()->parent();
    // Rest pose kept in the space of the chain root's parent, so the chain can move with it.
    const Quaternion toSpace = glm::inverse(space ? space->rotation() : Quaternion(1, 0, 0, 0));
    for (size_t i = 0; i < chain.size(); ++i) {
        bones_.push_back(chain[i]);
        const Vector3 p = chain[i]->position();
        restLocalPositions_.push_back(space ? space->InverseTransformPoint(p) : p);
        restRotations_.push_back(toSpace * chain[i]->rotation());
        // The end bone has no child to point at and gets a zero direction, which SolveIK does not
        // read.
        restDirections_.push_back(toSpace * (i + 1 < chain.size() ? chain[i + 1]->position() - p : Vector3(0.0f)));
    }
    if (Transform* target = Target.Get()) restTargetRotation_ = target->rotation();
    initialized_ = true;
}

void FabrikIK::OnEnable() {
    if (auto* sys = AnimationSystem::Current()) sys->AddSolver(this);
}

void FabrikIK::OnDisable() {
    if (auto* sys = AnimationSystem::Current()) sys->RemoveSolver(this);
}

void FabrikIK::SolveIK() {
    if (!isActiveAndEnabled()) return;
    Transform* target = Target.Get();
    if (!target) return;
    // After a failed Init the flag stays false, so the next solve with a target tries again.
    if (!initialized_) Init();
    if (!initialized_) return;
    std::vector<Transform*> ts;
    for (const auto& b : bones_) {
        if (!b) return;  // a bone went away: set up again next time
        ts.push_back(b.Get());
    }
    positions_.clear();
    for (Transform* b : ts) positions_.push_back(b->position());
    Transform* space = ts.front()->parent();
    std::vector<Vector3> rest;
    // The rest pose follows the root's parent as it moves, so snapping back does not pull towards
    // the place of set-up.
    for (const auto& lp : restLocalPositions_) rest.push_back(space ? space->TransformPoint(lp) : lp);

    FabrikSolver::Settings s;
    s.iterations = Iterations;
    s.delta = Delta;
    s.snapBackStrength = SnapBackStrength;
    if (Transform* pole = Pole.Get()) s.pole = pole->position();
    if (!FabrikSolver::Solve(positions_, target->position(), s, &rest)) return;

    const Quaternion spaceRot = space ? space->rotation() : Quaternion(1, 0, 0, 0);
    // Root first, because turning or moving a parent carries its children along; each child is
    // then set to its own solved world values.
    for (size_t i = 0; i < ts.size(); ++i) {
        if (i + 1 == ts.size()) {
            // The end bone takes the target's turn since set-up.
            ts[i]->set_rotation(
                glm::normalize(target->rotation() * glm::inverse(restTargetRotation_) * spaceRot * restRotations_[i]));
        } else {
            const Vector3 restDir = spaceRot * restDirections_[i];
            // The shortest way to keep a bone's rest twist is to turn its whole rest rotation by
            // the change in direction towards the next joint.
            const Quaternion turn = IKMath::FromTo(restDir, positions_[i + 1] - positions_[i]);
            ts[i]->set_rotation(glm::normalize(turn * spaceRot * restRotations_[i]));
        }
        ts[i]->set_position(positions_[i]);
    }
}

}  // namespace engine
