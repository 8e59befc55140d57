#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

class AnimatedWrapper;

// The place where animated wrappers below it would queue their shows and hides; it queues nothing yet,
// so a wrapper under it with an animator is left as it is.
class AnimatedWrappersController : public engine::MonoBehaviour {
public:
    AnimatedWrappersController() = default;
    AnimatedWrappersController(const AnimatedWrappersController&) = default;

    bool HasQueueTimings = false;

    void ProcessWrapper(AnimatedWrapper& wrapper, bool active) {
        (void)wrapper;
        (void)active;
    }
    void EndAnimationFinished(AnimatedWrapper& wrapper) { (void)wrapper; }
};

}  // namespace mx
