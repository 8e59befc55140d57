/*
 * Times each flight and judges it at touchdown. The core's grounded-state event arms the check
 * when both wheels leave the ground and settles it when both are down again; between the two,
 * Update runs the timers down. A crash in the air cancels the check and starts the mute time
 * again.
 */
#include "src/riding/abilities/StraightJumpMXAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/riding/CoreMX.h"
#include "src/riding/abilities/TrickIndex.h"

namespace mx {

void StraightJumpMXAbility::Awake() {
    if (!_core) _core = GetComponent<CoreMX>();
    _muteLeft = _startMute;
}

void StraightJumpMXAbility::Start() {
    if (CoreMX* core = _core.Get()) {
        // A copy of a started vehicle already carries this listener.
        core->OnGroundedStateChange.Remove(this, &StraightJumpMXAbility::OnGroundedStateChange);
        core->OnGroundedStateChange.Add(this, &StraightJumpMXAbility::OnGroundedStateChange);
        // OnDestroy unsubscribes from this remembered core, even if _core has been pointed
        // elsewhere since.
        _listening = core;
    }
}

void StraightJumpMXAbility::OnDestroy() {
    if (CoreMX* core = _listening.Get())
        core->OnGroundedStateChange.Remove(this, &StraightJumpMXAbility::OnGroundedStateChange);
}

void StraightJumpMXAbility::OnGroundedStateChange() {
    CoreMX* core = _core.Get();
    if (core == nullptr) return;
    const GroundedState now = core->CurrentGroundedState();
    const GroundedState before = core->PrevGroundedState();
    if (now == GroundedState::BothGrounded && before != GroundedState::BothGrounded) {
        // Both timers must be below zero: with the defaults, a first flight of 0.6 s leaves 0.4 s
        // of mute and is not reported, a second one is.
        if (_isCanCheck && _delay < 0.0f && _muteLeft < 0.0f)
            core->OnStartTrick.Invoke(TrickIndex::ByName(*core, "StraightJump"));
        _isCanCheck = false;
    } else if (now == GroundedState::InAirBoth && before != GroundedState::InAirBoth) {
        _isCanCheck = true;
        // Touching with one wheel and taking off again restarts the air time.
        _delay = _minAirTime;
    }
}

void StraightJumpMXAbility::Update() {
    if (!_isCanCheck) return;
    const CoreMX* core = _core.Get();
    if (core != nullptr && core->IsCrash()) {
        _isCanCheck = false;
        _muteLeft = _startMute;
        return;
    }
    const float dt = engine::Time::deltaTime();
    _delay -= dt;
    _muteLeft -= dt;
}

}  // namespace mx
