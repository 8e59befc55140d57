/*
 * Turns the arrow through phases stepped by Update: Spin at full speed, SlowDown, Stop easing to
 * the target, then Rest. Setup stores only the side and the length of Spin, while OnEnable starts
 * the motion, so Setup alone moves nothing. _phaseTime restarts when SlowDown and Stop begin,
 * which makes their durations count from the start of the phase.
 */
#include "src/replays/fmx/TurnArrowRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace mx {

void TurnArrowRotation::Setup(bool isPlayerTurn, float time) {
    _isPlayerTurn = isPlayerTurn;
    // With time 5 and the default fields this gives 5 - 1 - 0.3 / 0.7 = 3.57 seconds of full
    // speed; a time too short for the subtraction gives 0, and the first update ends Spin.
    _waitStop = std::max(0.0f, time - _stopSpeed - _endTimeScale / ((1.0f - _endTimeScale) / _stopSpeed));
}

float TurnArrowRotation::FinalTurnSeconds(float fromZ) const {
    return (1.0f - _endTimeScale) / _stopSpeed * _stopCoef * (TargetAngle() - fromZ) * _rotationSpeed;
}

void TurnArrowRotation::SetZ(float degrees) {
    transform()->set_localEulerAngles(engine::Vector3(0.0f, 0.0f, degrees));
}

// A spin still running ends where it was heading.
void TurnArrowRotation::Complete() {
    // Only the final turn is snapped to its target; a Spin or SlowDown cut short stays at the
    // angle it had.
    if (_phase == Phase::Stop) SetZ(TargetAngle());
    _phase = Phase::Rest;
}

void TurnArrowRotation::OnEnable() {
    Complete();
    _z = 0.0f;
    SetZ(0.0f);
    _timeScale = 1.0f;
    _phaseTime = 0.0f;
    _phase = Phase::Spin;
}

void TurnArrowRotation::OnDisable() {
    Complete();
}

void TurnArrowRotation::Update() {
    const float dt = engine::Time::deltaTime();
    _phaseTime += dt;
    switch (_phase) {
        case Phase::Rest:
            return;
        case Phase::Spin:
        case Phase::SlowDown:
            _z += _stepAngle / _rotationSpeed * _timeScale * dt;
            SetZ(_z);
            if (_phase == Phase::Spin && _phaseTime >= _waitStop) {
                _phase = Phase::SlowDown;
                _phaseTime = 0.0f;
            } else if (_phase == Phase::SlowDown) {
                const float t = _stopSpeed > 0.0f ? std::min(1.0f, _phaseTime / _stopSpeed) : 1.0f;
                _timeScale = 1.0f + (_endTimeScale - 1.0f) * t;
                if (t >= 1.0f) {
                    // Dropping whole turns, say 1450 to 10, keeps the start below both targets, so
                    // the last turn runs forward.
                    _stopFrom = std::fmod(_z, 360.0f);
                    _stopSeconds = FinalTurnSeconds(_stopFrom);
                    _phase = Phase::Stop;
                    _phaseTime = 0.0f;
                }
            }
            return;
        case Phase::Stop: {
            const float t = _stopSeconds > 0.0f ? std::min(1.0f, _phaseTime / _stopSeconds) : 1.0f;
            const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // out-quadratic
            SetZ(_stopFrom + (TargetAngle() - _stopFrom) * eased);
            if (t >= 1.0f) _phase = Phase::Rest;
            return;
        }
    }
}

}  // namespace mx
