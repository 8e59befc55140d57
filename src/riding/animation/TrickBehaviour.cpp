/*
 * Reports the end of an animator state as TrickComplete to the rider's controller and the ghost's,
 * each looked up anew on every exit and skipped when it is not found.
 */
#include "src/riding/animation/TrickBehaviour.h"

#include "engine/animation/Animator.h"
#include "src/riding/abilities/GhostAnimationController.h"
#include "src/riding/animation/AnimationMXController.h"

namespace mx {

void TrickBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (AnimationMXController* rider = animator.GetComponentInParent<AnimationMXController>(true))
        rider->TrickComplete();
    if (GhostAnimationController* ghost = animator.GetComponentInParent<GhostAnimationController>(true))
        ghost->TrickComplete();
}

}  // namespace mx
