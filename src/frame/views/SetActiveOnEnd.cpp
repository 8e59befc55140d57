/*
 * Deactivates the animator's whole game object as soon as the animation state is left.
 */
#include "src/frame/views/SetActiveOnEnd.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace mx {

void SetActiveOnEnd::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.gameObject()->SetActive(false);
}

}  // namespace mx
