#pragma once
// Pitches the bike over its front while the brake bites with both wheels down and the front wheel
// still turning: a push down at the stoppie point, stronger with speed, halved while leaning forward
// (the stoppie's own lift does the rest).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class BrakeBikeEffector : public engine::MonoBehaviour {
public:
    BrakeBikeEffector() = default;
    BrakeBikeEffector(const BrakeBikeEffector&) = default;

    void Awake() override;
    void FixedUpdate() override;

    engine::Ref<CoreMX> _core;
    float brakeEffectPowerFactor = 1.0f;  // the last speed share
    float brakeEffectPowerFactorLeanForward = 0.5f;
};

}  // namespace mx
