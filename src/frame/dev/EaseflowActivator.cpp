/*
 * Awake finds the animation and hides the object; OnEnable does nothing until that has happened.
 */
#include "src/frame/dev/EaseflowActivator.h"

#include "engine/core/GameObject.h"

namespace mx {

void EaseflowActivator::Awake() {
    easeflowAnimation = GetComponent<engine::Animation>();
    awake_ = true;
    gameObject()->SetActive(false);
}

void EaseflowActivator::OnEnable() {
    if (!awake_) return;
    if (engine::Animation* animation = easeflowAnimation.Get()) {
        // Stopping first makes Play begin at the start.
        animation->Stop();
        animation->Play();
    }
}

}  // namespace mx
