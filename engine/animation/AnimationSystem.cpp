/*
 * Runs the animation work of a runtime from two loop hooks: one advances animators and then legacy
 * animations, the other solves the IK components later in the frame. Components may enter or leave
 * the lists from callbacks while a pass is running. The animator passes cope by walking a copy,
 * the IK pass by walking indices over a list whose entries are nulled, not erased. Each component
 * runs in its own try block, so a std::exception from one is logged and the others still run.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

AnimationSystem::AnimationSystem() {
    // Without a current runtime no hook is added, and the passes run only when called directly.
    if (Runtime* rt = Runtime::Current()) {
        postUpdate_ = rt->AddHook(
            LoopPhase::PostUpdate, [this] { UpdateAnimators(Time::deltaTime(), Time::unscaledDeltaTime()); }, 0,
            "animation");
        // Before render and audio (order 0), after every LateUpdate.
        postLateUpdate_ = rt->AddHook(
            LoopPhase::PostLateUpdate, [this] { SolveIK(); }, -100, "ik");
    }
}

// The hooks go with the runtime that owns this system.
AnimationSystem::~AnimationSystem() = default;

AnimationSystem* AnimationSystem::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator* a) {
    Ref<Animator> r(a);
    if (std::find(animators_.begin(), animators_.end(), r) == animators_.end()) animators_.push_back(r);
}

void AnimationSystem::Remove(Animator* a) {
    Ref<Animator> r(a);
    animators_.erase(std::remove(animators_.begin(), animators_.end(), r), animators_.end());
}

void AnimationSystem::Add(Animation* a) {
    Ref<Animation> r(a);
    if (std::find(animations_.begin(), animations_.end(), r) == animations_.end()) animations_.push_back(r);
}

void AnimationSystem::Remove(Animation* a) {
    Ref<Animation> r(a);
    animations_.erase(std::remove(animations_.begin(), animations_.end(), r), animations_.end());
}

void AnimationSystem::AddSolver(IKSolverComponent* s) {
    if (s && std::find(solvers_.begin(), solvers_.end(), s) == solvers_.end()) solvers_.push_back(s);
}

void AnimationSystem::RemoveSolver(IKSolverComponent* s) {
    // Erasing here would shift later solvers down and make a running SolveIK skip one. SolveIK
    // drops the nulls once its loop is done.
    std::replace(solvers_.begin(), solvers_.end(), s, static_cast<IKSolverComponent*>(nullptr));
}

void AnimationSystem::UpdateAnimators(float dt, float unscaledDt) {
    // Snapshot: callbacks may enable or disable animators.
    const auto animators = animators_;
    for (const auto& ref : animators) {
        Animator* a = ref.Get();
        // An animator disabled or gone since the copy was taken is passed over; one added
        // meanwhile waits for the next call.
        if (!a || !a->isActiveAndEnabled()) continue;
        try {
            a->Update(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt);
        } catch (const std::exception& e) {
            Debug::LogException(e, "Animator update");
        }
    }
    const auto animations = animations_;
    for (const auto& ref : animations) {
        Animation* a = ref.Get();
        if (!a || !a->isActiveAndEnabled()) continue;
        try {
            a->Update(dt);
        } catch (const std::exception& e) {
            Debug::LogException(e, "Animation update");
        }
    }
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& r) { return !r; }),
                     animators_.end());
    animations_.erase(
        std::remove_if(animations_.begin(), animations_.end(), [](const Ref<Animation>& r) { return !r; }),
        animations_.end());
}

void AnimationSystem::SolveIK() {
    // size() is read afresh at each step, so a solver added during the pass is solved in the same
    // pass, and a reallocation by push_back does no harm to an index.
    for (size_t i = 0; i < solvers_.size(); ++i) {
        IKSolverComponent* s = solvers_[i];
        if (!s) continue;
        try {
            s->SolveIK();
        } catch (const std::exception& e) {
            Debug::LogException(e, "IK solve");
        }
    }
    solvers_.erase(std::remove(solvers_.begin(), solvers_.end(), nullptr), solvers_.end());
}

}  // namespace engine
