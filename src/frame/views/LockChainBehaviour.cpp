/*
 * Feeds a scroll view's velocity into an animator, after a one-second wake-up that holds the
 * forces back.
 */
#include "src/frame/views/LockChainBehaviour.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"
#include "engine/core/Waits.h"

namespace mx {

void LockChainBehaviour::Start() {
    StartCoroutine(WakeUp());
}

// The animator gets its speed after half a second and the forces half a second later; until then
// Update returns early.
engine::Routine LockChainBehaviour::WakeUp() {
    _scrollRect = GetComponentInParent<engine::ScrollRect>(true);
    if (!_animator) _animator = GetComponent<engine::Animator>();
    co_await engine::WaitForSeconds(0.5f);
    if (engine::Animator* animator = _animator.Get()) animator->SetFloat("d_speed", 1.0f);
    co_await engine::WaitForSeconds(0.5f);
    allowForces = true;
}

void LockChainBehaviour::Update() {
    engine::ScrollRect* view = _scrollRect.Get();
    engine::Animator* animator = _animator.Get();
    if (!allowForces || view == nullptr || animator == nullptr) return;
    const engine::Vector2 velocity = view->velocity();
    const float vx = velocity.x;
    // Fast sideways movement sets the idle speed to 1 at once; otherwise it loses 7% of its value
    // each frame.
    _idle_speed = std::abs(vx) > fullStateDeltaTreshold ? 1.0f : engine::Mathf::Lerp(_idle_speed, 0.0f, 0.07f);
    const float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    // The weight moves 15% of the way to its target each frame: at speed 100 the target is 0.5, so
    // from 0 the first step gives 0.075.
    _forcesLayerWeight = engine::Mathf::Lerp(_forcesLayerWeight, engine::Mathf::Clamp01(speed / 200.0f), 0.15f);
    animator->SetBool("left_force", vx > fullStateDeltaTreshold);
    animator->SetBool("right_force", vx < -fullStateDeltaTreshold);
    animator->SetFloat("idle_speed", _idle_speed);
    animator->SetLayerWeight(1, _forcesLayerWeight);
}

}  // namespace mx
