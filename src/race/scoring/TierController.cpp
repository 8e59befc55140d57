/*
 * Polls the pressed tier in each Update and turns a new press into a selected, toggled or fixed
 * tier, depending on the time since the last change. ResetTier goes through the same setter, so it
 * also stamps the time and broadcasts.
 */
#include "src/race/scoring/TierController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

TierController* TierController::instance_ = nullptr;

TierController* TierController::Instance() {
    // Outside the span from Awake to OnDestroy the scene is searched on each call and the find is
    // not stored.
    if (instance_ != nullptr) return instance_;
    return engine::Object::FindObjectOfType<TierController>();
}

void TierController::Awake() {
    instance_ = this;
}

void TierController::OnDestroy() {
    // A selector destroyed after another has taken over must not clear the newer instance.
    if (instance_ == this) instance_ = nullptr;
}

void TierController::Update() {
    GetInput();
}

void TierController::GetInput() {
    const int t = TierButtonSource ? TierButtonSource() : UIGameInputHandler::TierButtonDown();
    // One change per press: a held key is not a new press.
    if (isPressed && t == oldITier) return;
    isPressed = false;
    if (t < 0) return;
    set_CurrentTier(t);
    oldITier = t;
    isPressed = true;
}

void TierController::set_CurrentTier(int value) {
    isTierFixed = false;
    const float now = engine::Time::time();
    const float elapsed = now - lastTierChangeTime;
    // With tierClickTime 0.3, pressing tier 2 twice 0.2 s apart fixes it; a different tier within
    // that time is only selected.
    if (elapsed < tierClickTime) {
        if (value == oldTier) {
            isTierFixed = true;
        } else {
            oldTier = value;
        }
        currentTier = value;
    } else if (value != oldTier) {
        oldTier = value;
        currentTier = value;
    } else {
        // oldTier keeps its value here, so slow presses of tier 2 give 2, 0, 2.
        currentTier = currentTier != 0 ? 0 : value;
    }
    lastTierChangeTime = now;
    if (engine::Transform* root = transform() != nullptr ? transform()->root() : nullptr) {
        root->BroadcastMessage("TierChangeHandle", engine::SendMessageOptions::DontRequireReceiver, true);
    }
}

void TierController::ResetTier() {
    if (!isTierFixed) set_CurrentTier(0);
}

}  // namespace mx
