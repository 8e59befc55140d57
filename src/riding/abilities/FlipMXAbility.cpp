/*
 * Turns the node's pitch into counted flips, frame by frame. Update compares the angle with the
 * one of the frame before to get a turning direction, latches the first direction seen away from
 * level, and counts once the angle passes upside down that way. A count disarms the check until
 * the bike is near level again. The grounded-state listener, added in Start and removed in
 * OnDestroy, clears both counters at each take-off and landing.
 */
#include "src/riding/abilities/FlipMXAbility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "src/riding/CoreMX.h"
#include "src/riding/abilities/TrickIndex.h"

namespace mx {

using engine::Vector3;

namespace {
constexpr float kLevel = 20.0f;  // degrees from level that arm the check
}

float FlipMXAbility::PitchAngle() const {
    return engine::VectorMath::SignedAngle(transform()->up(), Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
}

void FlipMXAbility::Awake() {
    if (!_core) _core = GetComponent<CoreMX>();
}

void FlipMXAbility::Start() {
    if (CoreMX* core = _core.Get()) {
        // A copy of a started vehicle already carries this listener.
        core->OnGroundedStateChange.Remove(this, &FlipMXAbility::OnGroundedStateChange);
        core->OnGroundedStateChange.Add(this, &FlipMXAbility::OnGroundedStateChange);
        // Remembered apart from _core, so that OnDestroy removes the listener from the core it was
        // added to, even if _core is set to another one later.
        _listening = core;
    }
}

void FlipMXAbility::OnDestroy() {
    if (CoreMX* core = _listening.Get())
        core->OnGroundedStateChange.Remove(this, &FlipMXAbility::OnGroundedStateChange);
}

void FlipMXAbility::OnGroundedStateChange() {
    const CoreMX* core = _core.Get();
    if (core == nullptr) return;
    // A take-off or a landing starts a new air time.
    const bool wasInAir = core->PrevGroundedState() == GroundedState::InAirBoth;
    const bool nowInAir = core->CurrentGroundedState() == GroundedState::InAirBoth;
    if (wasInAir != nowInAir) {
        _forwardFlipCounter = 0;
        _backFlipCounter = 0;
    }
}

void FlipMXAbility::Raise(const std::string& name) {
    CoreMX* core = _core.Get();
    if (core != nullptr) core->OnStartTrick.Invoke(TrickIndex::ByName(*core, name));
}

void FlipMXAbility::Update() {
    CoreMX* core = _core.Get();
    if (core == nullptr) return;
    // A crash clears the counts, so the next flip takes the first name again; the latched
    // direction and the arming stay.
    if (core->IsCrash()) {
        _forwardFlipCounter = 0;
        _backFlipCounter = 0;
        return;
    }
    const float signedAngle = PitchAngle();
    const float b = std::abs(signedAngle);
    // Unwrapped to 0..360 so that upside down is no jump: a forward turn through 170 and -170
    // reads 170, then 190, while a backward turn comes down from 360 towards 180.
    const float a = signedAngle < 0.0f ? signedAngle + 360.0f : signedAngle;

    if (b < kLevel) {
        _isCanCheck = true;
    } else if (!_isCanCheck) {
        return;
    }

    const int s = a - _latestFlipAngle >= 0.0f ? 1 : -1;
    _latestFlipAngle = a;

    if (b > kLevel) {
        // The first direction seen latches.
        if (s == 1) _isForwardFlip = !_isBackFlip;
        if (s == -1) _isBackFlip = !_isForwardFlip;
    } else if ((s == -1 && _isForwardFlip) || (s == 1 && _isBackFlip)) {
        // Back near level against the started flip: nothing was turned.
        _isForwardFlip = false;
        _isBackFlip = false;
        return;
    }

    bool counted = false;
    if (a > 190.0f && _isForwardFlip) {
        Raise(ForwardFlipNames[static_cast<std::size_t>(_forwardFlipCounter)]);
        // Stops at 4, the last index of the five names.
        _forwardFlipCounter = std::min(_forwardFlipCounter + 1, 4);
        counted = true;
    } else if (a < 180.0f && _isBackFlip) {
        Raise(BackFlipNames[static_cast<std::size_t>(_backFlipCounter)]);
        _backFlipCounter = std::min(_backFlipCounter + 1, 4);
        counted = true;
    }
    if (counted) {
        _isForwardFlip = false;
        _isBackFlip = false;
        _isCanCheck = false;
    }
}

}  // namespace mx
