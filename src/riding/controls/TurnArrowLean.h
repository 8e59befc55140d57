#pragma once
// The arrow of the FMX who-goes-first panel: shown on its side, it turns to the rider who starts
// (180 degrees for the player, 0 for the ghost) and comes to rest the given time after it was shown.
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Tween;
}

namespace mx {

class TurnArrowLean : public engine::MonoBehaviour {
public:
    TurnArrowLean() = default;
    TurnArrowLean(const TurnArrowLean&) = default;

    // Called by the panel before the arrow is shown: who goes first, and when the arrow should rest.
    void Setup(bool isPlayerTurn, float time);
    float targetStop() const { return _isPlayerTurn ? 180.0f : 0.0f; }

    void OnEnable() override;
    void OnDisable() override;

    float _rotationSpeed = 0.5f;  // the turn's length in seconds
    float _waitStop = 0.0f;       // the delay before it
    bool _isPlayerTurn = false;

private:
    std::shared_ptr<engine::Tween> turn_;
};

}  // namespace mx
