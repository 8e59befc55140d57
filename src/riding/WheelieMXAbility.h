#pragma once
// Recognises wheelies and stoppies: riding on one wheel with the bike tilted more than `_minAngle`
// from the ground under that wheel. Once it has lasted `delayDisable` seconds on the same wheel it is
// announced through the core's trick-start event ("Wheelie" on the rear wheel, "Stoppie" on the front),
// and from its recognition on it is reported as held, every frame the rear wheel spins faster than
// `_minSpeed`, through the rider animation's held-trick event.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/HelperTimer.h"

namespace mx {

class CoreMX;

class WheelieMXAbility : public engine::MonoBehaviour {
public:
    WheelieMXAbility() = default;
    // A copy makes its own timers when it starts.
    WheelieMXAbility(const WheelieMXAbility& other);

    bool IsWheelie() const { return _isWheelie; }
    // Setting it true starts the delay timer of the wheel that is down (nothing when unchanged).
    void set_IsWheelie(bool value);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    engine::Ref<CoreMX> _core;
    float delayDisable = 0.3f;
    std::unique_ptr<Helper::Timer> timerDelayAddFront;
    std::unique_ptr<Helper::Timer> timerDelayAddRear;
    bool _isWheelie = false;
    float _minAngle = 15.0f;
    float _minSpeed = 1.5f;

private:
    void OnFrontAlarm();
    void OnRearAlarm();
    void RaiseStart(const char* trick);
    int TrickIndexOf(const CoreMX& core, const char* trick);
    bool _trickLookupLogged = false;
};

}  // namespace mx
