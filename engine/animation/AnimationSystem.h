#pragma once
// Per-runtime driver of the animation module: animators and legacy animations after
// the scripts' Update, IK solver components after LateUpdate (so the goals scripts
// set in LateUpdate are used the same frame).
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <vector>

namespace engine {

class Animator;
class Animation;

// An IK component solved after LateUpdate.
class IKSolverComponent {
public:
    virtual ~IKSolverComponent() = default;
    virtual void SolveIK() = 0;
};

class AnimationSystem : public EngineSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    // The running runtime's system; null when none runs.
    static AnimationSystem* Current();

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(Animation* a);
    void Remove(Animation* a);
    void AddSolver(IKSolverComponent* s);
    void RemoveSolver(IKSolverComponent* s);

    void UpdateAnimators(float deltaTime, float unscaledDeltaTime);
    void SolveIK();

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
    std::vector<IKSolverComponent*> solvers_;
    HookId postUpdate_ = 0;
    HookId postLateUpdate_ = 0;
};

}  // namespace engine
