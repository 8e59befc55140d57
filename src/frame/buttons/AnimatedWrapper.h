#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"

namespace mx {

class AnimatedWrappersController;

// Shows or hides its object, unless the object is animated under a wrappers controller, which then
// decides.
class AnimatedWrapper : public engine::MonoBehaviour {
public:
    AnimatedWrapper() = default;
    AnimatedWrapper(const AnimatedWrapper&) = default;

    void SetActive(bool active);
    void EndAnimationFinished();

    engine::Animator* animator() const;
    AnimatedWrappersController* controller() const;
    engine::Button* Button() const;

private:
    // The controller that takes this wrapper's requests: only for an animated object.
    AnimatedWrappersController* HandingTo() const;
};

}  // namespace mx
