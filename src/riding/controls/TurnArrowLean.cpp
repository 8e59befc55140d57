/*
 * Turns the arrow from its side to the starting rider's angle with a delayed tween. Setup has to
 * run before the arrow is enabled, because OnEnable reads the delay and the target angle at that
 * moment.
 */
#include "src/riding/controls/TurnArrowLean.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/Tween.h"

namespace mx {

void TurnArrowLean::Setup(bool isPlayerTurn, float time) {
    _isPlayerTurn = isPlayerTurn;
    // With a 0.5 s turn, a time of 2 waits 1.5 s; a time of 0.3 waits 0, so the arrow then rests
    // at 0.5 s.
    _waitStop = std::max(0.0f, time - _rotationSpeed);
    engine::Debug::Log("Turn arrow waits " + std::to_string(_waitStop) + " s");
}

void TurnArrowLean::OnEnable() {
    if (turn_) turn_->Complete();
    transform()->set_localEulerAngles(engine::Vector3(0.0f, 0.0f, 90.0f));
    turn_ = engine::DOLocalRotate(transform(), engine::Vector3(0.0f, 0.0f, targetStop()), _rotationSpeed)
                ->SetDelay(_waitStop);
}

void TurnArrowLean::OnDisable() {
    if (turn_) turn_->Complete();
    turn_.reset();
}

}  // namespace mx
