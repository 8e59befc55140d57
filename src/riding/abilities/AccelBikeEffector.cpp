/*
 * Runs a short timed boost and feeds the core with its values. Update refills and counts down the
 * timer, sets the core's drive torque factor, and turns the remaining time into a share of the
 * effect. FixedUpdate passes that share and the wheelie kick to the core's AccelerationEffect
 * until the timer has run out and _disabled is set. Both ask the tuning switch again on each call,
 * so turning it off takes effect without a restart.
 */
#include "src/riding/abilities/AccelBikeEffector.h"

#include <variant>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "src/riding/CoreMX.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/abilities/AbilityTuning.h"

namespace mx {

bool AccelBikeEffector::EffectOn() const {
    const CoreMX* core = _core.Get();
    if (core == nullptr || !core->GetGeneralValueByName) return true;
    std::optional<TuningValue> v;
    try {
        v = core->GetGeneralValueByName("StartAccelerationEffect");
    } catch (...) {
        return true;  // a failing look-up reads as missing, as every tuning read does
    }
    const bool* on = v ? std::get_if<bool>(&*v) : nullptr;
    return on == nullptr || *on;
}

float AccelBikeEffector::General(const char* name, float fallback) const {
    return AbilityTuning::General(_core.Get(), name, fallback);
}

void AccelBikeEffector::Awake() {
    if (!_core) _core = GetComponent<CoreMX>();
}

void AccelBikeEffector::OnEnable() {
    TakeTuning();
}

void AccelBikeEffector::Start() {
    TakeTuning();
}

void AccelBikeEffector::TakeTuning() {
    if (!_core) _core = GetComponent<CoreMX>();
    if (!EffectOn()) {
        set_enabled(false);
        return;
    }
    speedUpperValue = General("MaxSpeedEffect", 70.0f);
    wheelieHelpPower = General("WheelieHelpPower", 1.0f);
    forceDown = General("SAEffectForceDown", -100.0f);
    effectTimer = General("SAEffectTimer", 1.2f);
}

void AccelBikeEffector::Update() {
    CoreMX* core = _core.Get();
    if (core == nullptr || !EffectOn()) return;
    const GroundMXController* ground = core->_ground.Get();
    const bool rear = ground != nullptr && ground->isGroundRear;
    const bool front = ground != nullptr && ground->isGroundFront;
    const bool throttle = core->isAccelButtonPressed;

    // While the throttle stays closed on both wheels, this branch and the next alternate, so the
    // timer is refilled every second frame and is nearly full when the throttle opens.
    if (_accelButtonWait && !throttle && rear && front) {
        _currentTimer = effectTimer;
        _accelButtonWait = false;
        _disabled = false;
    } else if (!throttle) {
        _accelButtonWait = true;
    }
    if (_currentTimer >= 0.0f) {
        _currentTimer -= engine::Time::deltaTime();
        if (_currentTimer <= 0.0f) _disabled = true;
    }

    const float back = General("MoveAccelFactorLeanBack", 0.8f);
    const float forward = General("MoveAccelFactorLeanForward", 1.0f);
    const float neutral = General("MoveAccelFactorLeanNeutral", 1.0f);
    // At a full share 0.2 * 1 is taken off, so a neutral 1.0 becomes 0.8; with half the time left
    // it is 0.9.
    const float d = accelTorqueMinusNormal * _forceDownFactor;  // the share of the frame before
    if (!throttle) {
        factor = neutral;
    } else if (rear) {
        // In the air at the rear the factor stays as it was.
        if (core->isMassBackButtonPressed || !front)
            factor = back - d;
        else if (core->isMassForwardButtonPressed)
            factor = forward - d;
        else
            factor = neutral - d;
    }
    // The field starts at 0 and stays there if the throttle opens with the rear wheel up before
    // any factor was set; neutral stands in then.
    if (factor == 0.0f) factor = neutral;
    core->accelTorqueFactor = factor;

    if (_disabled) {
        _forceDownFactor = 0.0f;
    } else {
        _forceDownFactor = effectTimer != 0.0f ? _currentTimer / effectTimer : 0.0f;
        // With an upper speed of 70, 0 km/h gives a kick of 0.5, 35 gives 0.3 and 70 gives 0.1.
        _speedRangeCoef = 1.0f - engine::Mathf::InverseLerp(0.0f, speedUpperValue, core->CurrentSpeedKMh());
        _wheelieFactor = engine::Mathf::Lerp(0.1f, 0.5f, _speedRangeCoef);
    }
}

void AccelBikeEffector::FixedUpdate() {
    CoreMX* core = _core.Get();
    // Switched off by the tuning: no force-down and no kick from the step either.
    if (_disabled || core == nullptr || !EffectOn()) return;
    core->AccelerationEffect(wheelieHelpPower, _wheelieFactor, _forceDownFactor * forceDown);
}

}  // namespace mx
