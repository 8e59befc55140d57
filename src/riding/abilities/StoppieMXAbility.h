#pragma once
// Lifts the rear of the bike into a stoppie: with the brake and lean forward held while both wheels
// are down, a force that grows with the speed pushes the rear fork up and back; once the rear is up
// the brake and the core's lean hold it. Releasing the brake during a stoppie brings the rear down.
// After a stoppie ends on both wheels, lean forward must be let go once before the next one.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class StoppieMXAbility : public engine::MonoBehaviour {
public:
    StoppieMXAbility() = default;
    StoppieMXAbility(const StoppieMXAbility&) = default;

    float StoppieForce() const;              // general "StoppieForce", 50
    float StoppieFinishHelperPower() const;  // general "StoppieFinishHelperPower", 15
    float StoppieForceMinFactor() const;     // general "StoppieForceMinFactor", 0.4
    float StoppieForceMaxFactor() const;     // general "StoppieForceMaxFactor", 1
    float StoppieForceMaxAtSpeed() const;    // general "StoppieForceMaxAtSpeed", 60

    // The lifting force's size now: the speed factor times StoppieForce times |vx| + |vy| of the body.
    float CurrentStoppieForce() const;
    bool IsStoppie() const { return _isStoppie; }
    bool IsStoppieReady() const { return _isStoppieReady; }

    void Awake() override;
    void FixedUpdate() override;

    engine::Ref<CoreMX> _core;
    bool _isStoppie = false;
    bool _isStoppieReady = true;
};

}  // namespace mx
