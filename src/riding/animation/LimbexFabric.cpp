/*
 * Solves a bone chain towards a target and blends the result over the animated pose. Awake records
 * the chain's rest pose, OnEnable registers the component with the animation system, and SolveIK
 * reads the animated joints, solves them and writes them back weighted by LerpFactor. The trick
 * and crash handlers work through Enabled and target_lerp_factor.
 */
#include "src/riding/animation/LimbexFabric.h"

#include <algorithm>

#include "engine/animation/FabrikSolver.h"
#include "engine/animation/IKMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "src/riding/CoreMX.h"

namespace mx {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Copies the settings but not the bones or the rest pose, which belong to the source's own
// hierarchy; the copy starts uninitialised and gathers its own in Awake.
LimbexFabric::LimbexFabric(const LimbexFabric& o)
    : SharedEventsHandler(o),
      engine::IKSolverComponent(),
      ChainLength(o.ChainLength),
      Target(o.Target),
      Pole(o.Pole),
      Iterations(o.Iterations),
      Delta(o.Delta),
      SnapBackStrength(o.SnapBackStrength),
      Enabled(o.Enabled),
      Core(o.Core),
      StartLine(o.StartLine),
      StartLineWeight(o.StartLineWeight),
      LerpFactor(o.LerpFactor),
      target_lerp_factor(o.target_lerp_factor) {}

void LimbexFabric::Awake() {
    Init();
    if (!Core) Core = gameObject()->GetComponentInParent<CoreMX>(true);
}

void LimbexFabric::OnEnable() {
    if (auto* system = engine::AnimationSystem::Current()) system->AddSolver(this);
}

void LimbexFabric::OnDisable() {
    if (auto* system = engine::AnimationSystem::Current()) system->RemoveSolver(this);
}

void LimbexFabric::Init() {
    bones_.clear();
    restLocalPositions_.clear();
    restDirections_.clear();
    restRotations_.clear();
    initialized_ = false;
    std::vector<Transform*> chain;
    Transform* t = transform();
    // The bound is inclusive because a chain of ChainLength segments has one more joint: a length
    // of 2 gathers this bone, its parent and its grandparent.
    for (int i = 0; i <= ChainLength && t != nullptr; ++i) {
        chain.push_back(t);
        t = t->parent();
    }
    // Too short a hierarchy leaves initialized_ false, and SolveIK then does nothing.
    if (ChainLength < 1 || static_cast<int>(chain.size()) < ChainLength + 1) return;
    std::reverse(chain.begin(), chain.end());
    // The rest pose is kept relative to the chain root's parent, so it follows the body when
    // SolveIK turns it back into world space.
    const Transform* space = chain.front()->parent();
    const Quaternion toSpace = glm::inverse(space != nullptr ? space->rotation() : Quaternion(1, 0, 0, 0));
    for (std::size_t i = 0; i < chain.size(); ++i) {
        bones_.emplace_back(chain[i]);
        const Vector3 p = chain[i]->position();
        restLocalPositions_.push_back(space != nullptr ? space->InverseTransformPoint(p) : p);
        restRotations_.push_back(toSpace * chain[i]->rotation());
        // The last bone has no child to point at, so its direction is zero; SolveIK gives it the
        // target's rotation instead.
        restDirections_.push_back(toSpace * (i + 1 < chain.size() ? chain[i + 1]->position() - p : Vector3(0.0f)));
    }
    initialized_ = true;
}

void LimbexFabric::Update() {
    LerpFactor = engine::Mathf::Lerp(LerpFactor, target_lerp_factor, 0.2f);
}

void LimbexFabric::SolveIK() {
    if (!isActiveAndEnabled() || !Enabled) return;
    const Transform* target = Target.Get();
    if (target == nullptr || !initialized_) return;
    std::vector<Transform*> bones;
    for (const auto& b : bones_) {
        if (!b) return;
        bones.push_back(b.Get());
    }
    std::vector<Vector3> joints;
    for (const Transform* b : bones) joints.push_back(b->position());
    const Transform* space = bones.front()->parent();
    std::vector<Vector3> rest;
    for (const Vector3& p : restLocalPositions_) rest.push_back(space != nullptr ? space->TransformPoint(p) : p);
    engine::FabrikSolver::Settings settings;
    settings.iterations = Iterations;
    settings.delta = Delta;
    settings.snapBackStrength = SnapBackStrength;
    if (const Transform* pole = Pole.Get()) settings.pole = pole->position();
    if (!engine::FabrikSolver::Solve(joints, target->position(), settings, &rest)) return;
    // Overwrites the target after each successful solve; with the default StartLineWeight of 0 it
    // is 1, the same value a trick end sets.
    target_lerp_factor = 1.0f - StartLineWeight;
    const Quaternion spaceRotation = space != nullptr ? space->rotation() : Quaternion(1, 0, 0, 0);
    const float f = engine::IKMath::Clamp01(LerpFactor);
    // Runs from the root down, because setting a parent's world pose carries its children along;
    // each child is then placed in its turn.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Quaternion solved;
        if (i + 1 == bones.size()) {
            solved = target->rotation();
        } else {
            const Vector3 restDirection = spaceRotation * restDirections_[i];
            // Turns the rest direction onto the solved segment and applies that turn to the bone's
            // rest rotation, both first brought into world space.
            solved =
                engine::IKMath::FromTo(restDirection, joints[i + 1] - joints[i]) * spaceRotation * restRotations_[i];
        }
        const Quaternion blended = glm::normalize(glm::slerp(bones[i]->rotation(), glm::normalize(solved), f));
        const Vector3 position = glm::mix(bones[i]->position(), joints[i], f);
        // The solver hands back finite values only; a broken bone pose is left to the animation.
        if (!engine::IKMath::IsFinite(blended) || !engine::IKMath::IsFinite(position)) return;
        bones[i]->set_rotation(blended);
        bones[i]->set_position(position);
    }
}

// The solver comes back on only if the bike has not crashed; without a CoreMX it counts as not
// crashed.
void LimbexFabric::EndTrickHandled() {
    target_lerp_factor = 1.0f;
    const CoreMX* core = Core.Get();
    Enabled = core == nullptr || !core->IsCrash();
}

// SolveIK stops at once, while Update goes on lowering LerpFactor. A later trick end therefore
// blends in from the value reached by then: about 0.33 after five frames from 1.
void LimbexFabric::DisableIK() {
    Enabled = false;
    target_lerp_factor = 0.0f;
}

}  // namespace mx
