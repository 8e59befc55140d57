#pragma once
// Recognises a plain jump: landing on both wheels after at least `_minAirTime` in the air raises the
// core's trick-start event with the index of "StraightJump". Not before the vehicle has spent
// `_startMute` seconds of timed air since it woke or last crashed (a spawn drop counts toward that).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class StraightJumpMXAbility : public engine::MonoBehaviour {
public:
    StraightJumpMXAbility() = default;
    StraightJumpMXAbility(const StraightJumpMXAbility&) = default;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    engine::Ref<CoreMX> _core;
    bool _isCanCheck = false;
    float _delay = 0.0f;
    float _minAirTime = 0.5f;
    float _muteLeft = 1.0f;
    float _startMute = 1.0f;

private:
    void OnGroundedStateChange();
    engine::Ref<CoreMX> _listening;
};

}  // namespace mx
