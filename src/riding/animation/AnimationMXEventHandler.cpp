/*
 * Forwards the hold-pose event to one of two drivers, chosen by the Ghost flag. Awake looks up
 * just the target that this mode needs, and keeps one that is already set.
 */
#include "src/riding/animation/AnimationMXEventHandler.h"

#include "engine/core/GameObject.h"
#include "src/riding/CoreMX.h"
#include "src/riding/abilities/GhostAnimationController.h"
#include "src/riding/animation/AnimationMXController.h"

namespace mx {

void AnimationMXEventHandler::Awake() {
    if (Ghost) {
        if (!GhostController) GhostController = gameObject()->GetComponentInParent<GhostAnimationController>(true);
    } else if (!Core) {
        Core = gameObject()->GetComponentInParent<CoreMX>(true);
    }
}

void AnimationMXEventHandler::Fix(std::string) {
    if (Ghost) {
        if (GhostAnimationController* ghost = GhostController.Get()) ghost->Fix();
        return;
    }
    CoreMX* core = Core.Get();
    if (core == nullptr) return;
    // The core holds its animation through a more general type; a driver of another kind does not
    // match the cast and the event is dropped.
    if (auto* rider = dynamic_cast<AnimationMXController*>(core->_animation.Get())) rider->Fix();
}

}  // namespace mx
