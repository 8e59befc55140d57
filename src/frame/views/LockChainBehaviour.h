#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"

namespace mx {

// A lock chain that swings with the scroll view it sits in: the faster the view moves sideways the
// stronger the force layer, and the idle sway calms once the view slows below the threshold.
class LockChainBehaviour : public engine::MonoBehaviour {
public:
    LockChainBehaviour() = default;
    LockChainBehaviour(const LockChainBehaviour&) = default;

    float fullStateDeltaTreshold = 10.0f;
    engine::Ref<engine::Animator> _animator;  // its own when not set
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _idle_speed = 1.0f;
    float _forcesLayerWeight = 0.0f;
    bool allowForces = false;

    void Start() override;
    void Update() override;

private:
    engine::Routine WakeUp();
};

}  // namespace mx
