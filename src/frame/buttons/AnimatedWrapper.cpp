#include "src/frame/buttons/AnimatedWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/frame/buttons/AnimatedWrappersController.h"

namespace mx {

engine::Animator* AnimatedWrapper::animator() const {
    return GetComponent<engine::Animator>();
}

AnimatedWrappersController* AnimatedWrapper::controller() const {
    engine::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->GetComponentInParent<AnimatedWrappersController>(true) : nullptr;
}

engine::Button* AnimatedWrapper::Button() const {
    return GetComponent<engine::Button>();
}

AnimatedWrappersController* AnimatedWrapper::HandingTo() const {
    return animator() != nullptr ? controller() : nullptr;
}

void AnimatedWrapper::SetActive(bool active) {
    if (AnimatedWrappersController* handler = HandingTo()) {
        handler->ProcessWrapper(*this, active);
        return;
    }
    gameObject()->SetActive(active);
}

void AnimatedWrapper::EndAnimationFinished() {
    if (AnimatedWrappersController* handler = HandingTo()) handler->EndAnimationFinished(*this);
}

}  // namespace mx
