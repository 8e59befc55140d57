/*
 * Gathers the spine, head and eye transforms into pose arrays, runs LookAtIKSolver on them and
 * writes the rotations back. The transform lists and pose arrays are filled in step, so an index
 * means the same bone in both. The component joins the current AnimationSystem while enabled.
 */
#include "engine/animation/LookAtIK.h"

#include "engine/animation/LookAtIKSolver.h"

namespace engine {

void IKSolverLookAt::SetLookAtWeight(float weight, float body, float headW, float eyesW, float clamp, float clampHead,
                                     float clampEyes) {
    // Stored as given; the solver clamps the values to 0..1 on use.
    IKPositionWeight = weight;
    bodyWeight = body;
    headWeight = headW;
    eyesWeight = eyesW;
    clampWeight = clamp;
    clampWeightHead = clampHead;
    clampWeightEyes = clampEyes;
}

void IKSolverLookAt::Update() {
    Transform* h = head.Get();
    if (!h) return;
    std::vector<Transform*> ts;
    std::vector<IKBonePose> chain;
    for (const auto& s : spine) {
        // Unset entries are dropped, and so is the head if it is listed here, because it must
        // appear once, at the end.
        if (Transform* t = s.Get(); t && t != h) {
            ts.push_back(t);
            chain.push_back({t->position(), t->rotation()});
        }
    }
    // The solver takes the last pose of the chain as the head.
    ts.push_back(h);
    chain.push_back({h->position(), h->rotation()});
    std::vector<Transform*> eyeTs;
    std::vector<IKBonePose> eyePoses;
    for (const auto& e : eyes) {
        if (Transform* t = e.Get()) {
            eyeTs.push_back(t);
            eyePoses.push_back({t->position(), t->rotation()});
        }
    }
    LookAtIKSolver::Settings s;
    s.target = IKPosition;
    s.weight = IKPositionWeight;
    s.bodyWeight = bodyWeight;
    s.headWeight = headWeight;
    s.eyesWeight = eyesWeight;
    s.clampWeight = clampWeight;
    s.clampWeightHead = clampWeightHead;
    s.clampWeightEyes = clampWeightEyes;
    s.axis = axis;
    LookAtIKSolver::Solve(chain, eyePoses, s);
    // Spine from the root up, then head, then eyes, so a bone is set after those that carry it.
    for (size_t i = 0; i < ts.size(); ++i) ts[i]->set_rotation(chain[i].rotation);
    for (size_t i = 0; i < eyeTs.size(); ++i) eyeTs[i]->set_rotation(eyePoses[i].rotation);
}

void LookAtIK::OnEnable() {
    if (auto* sys = AnimationSystem::Current()) sys->AddSolver(this);
}

void LookAtIK::OnDisable() {
    if (auto* sys = AnimationSystem::Current()) sys->RemoveSolver(this);
}

void LookAtIK::SolveIK() {
    if (isActiveAndEnabled()) solver.Update();
}

}  // namespace engine
