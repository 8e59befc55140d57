#pragma once
// The spinning arrow of the FMX who-goes-first panel: enabled, it spins forward a step every
// `_rotationSpeed` seconds, keeps full speed for the time Setup left, slows to `_endTimeScale` over
// `_stopSpeed` seconds and then eases (out-quadratic) on to 540 degrees when the player goes first or 360
// when the ghost does, always turning forward: it rests pointing at 180 or 0 degrees.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class TurnArrowRotation : public engine::MonoBehaviour {
public:
    TurnArrowRotation() = default;
    TurnArrowRotation(const TurnArrowRotation&) = default;

    float _rotationSpeed = 0.01f;  // seconds per spin step
    float _stopSpeed = 1.0f;       // seconds of the slow-down
    float _stepAngle = 10.0f;      // degrees per spin step
    float _endTimeScale = 0.3f;    // speed factor at the end of the slow-down
    float _stopCoef = 1.0f;        // factor of the final turn's duration

    // Who goes first and when the arrow should be at rest, `time` seconds after it is enabled.
    void Setup(bool isPlayerTurn, float time);
    float WaitStop() const { return _waitStop; }
    // The angle the last turn ends on.
    float TargetAngle() const { return _isPlayerTurn ? 540.0f : 360.0f; }
    // Seconds of the last turn from a z angle (0..360) to the target.
    float FinalTurnSeconds(float fromZ) const;
    bool IsResting() const { return _phase == Phase::Rest; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Phase { Rest, Spin, SlowDown, Stop };
    void Complete();
    void SetZ(float degrees);

    float _waitStop = 0.0f;
    bool _isPlayerTurn = false;
    Phase _phase = Phase::Rest;
    float _z = 0.0f;          // unwrapped z angle of the spin
    float _phaseTime = 0.0f;  // seconds into the current phase
    float _timeScale = 1.0f;
    float _stopFrom = 0.0f, _stopSeconds = 0.0f;
};

}  // namespace mx
