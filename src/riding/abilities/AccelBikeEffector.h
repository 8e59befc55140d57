#pragma once
// The start boost: for the first moments after the throttle opens (having been closed with both
// wheels down) the bike is pressed onto the track, a lean back is helped into a wheelie by upward
// kicks in front of the front wheel, and the drive torque starts lower and recovers. Every frame it
// also sets the drive torque factor by lean and wheels. Off while the general tuning value
// "StartAccelerationEffect" is false.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class AccelBikeEffector : public engine::MonoBehaviour {
public:
    AccelBikeEffector() = default;
    AccelBikeEffector(const AccelBikeEffector&) = default;

    // The general "StartAccelerationEffect" (true when missing or not a bool).
    bool EffectOn() const;

    void Awake() override;
    // Both take the tuning: the level links a new vehicle's tuning getters after it is built (and
    // enabled), before its first frame.
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    engine::Ref<CoreMX> _core;
    float speedUpperValue = 70.0f;  // km/h at which the wheelie kick is weakest
    float wheelieHelpPower = 1.0f;
    float effectTimer = 1.2f;  // seconds
    float forceDown = -100.0f;
    float accelTorqueMinusNormal = 0.2f;
    float _currentTimer = 0.0f;
    bool _disabled = true;
    float _forceDownFactor = 1.0f;  // share of the effect left
    bool _accelButtonWait = true;   // armed: waiting for the throttle closed on both wheels
    float _speedRangeCoef = 0.0f;
    float _wheelieFactor = 0.0f;
    float factor = 0.0f;  // the drive torque factor last given to the core

private:
    float General(const char* name, float fallback) const;
    void TakeTuning();
};

}  // namespace mx
