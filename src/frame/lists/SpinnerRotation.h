#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// How a busy indicator turns: smoothly, or in fixed steps.
enum class RotationType { Linear = 0, Step = 1 };

// Turns its object about the view axis. Linear: _speed degrees a second. Step: _stepAngle degrees every
// |_speed| seconds, in the direction of _speed's sign, one step a frame at most.
class SpinnerRotation : public engine::MonoBehaviour {
public:
    SpinnerRotation() = default;
    SpinnerRotation(const SpinnerRotation&) = default;

    RotationType _rotationType = RotationType::Linear;
    float _speed = 0.0f;
    float _stepAngle = 0.0f;
    float _currentAngle = 0.0f;
    float _latest_step_time = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace mx
