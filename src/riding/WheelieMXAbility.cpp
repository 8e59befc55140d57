/*
 * Watches for riding on one wheel and tells the rest of the vehicle about it. FixedUpdate ticks
 * the two delay timers, then compares the bike's up direction with the contact normal of the
 * grounded wheel and sets the flag through set_IsWheelie, which starts that wheel's timer. The
 * timer's alarm raises the core's trick-start event if the same wheel is still down, while Update
 * separately reports the held trick each frame. Start must have made the timers, or the flag is
 * set without a delayed announcement.
 */
#include "src/riding/WheelieMXAbility.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "src/riding/CoreMX.h"
#include "src/riding/GroundMXController.h"
#include "src/riding/RiderAnimation.h"
#include "src/riding/VehicleBody.h"
#include "src/riding/WheelMXTrigger.h"

namespace mx {

// The catalogue index of a trick through the vehicle's getter; -1 (the catalogue's answer for an
// unknown name) when none is linked or the look-up fails, logged once per vehicle.
int WheelieMXAbility::TrickIndexOf(const CoreMX& core, const char* trick) {
    if (core.GetTrickIndexByName) {
        try {
            return core.GetTrickIndexByName(trick);
        } catch (const std::exception& e) {
            // Both messages share this flag, so a failed look-up also silences a later
            // missing-catalogue warning, and the other way round.
            if (!_trickLookupLogged)
                engine::Debug::LogError(std::string("WheelieMXAbility: trick look-up failed: ") + e.what());
            _trickLookupLogged = true;
            return -1;
        }
    }
    if (!_trickLookupLogged)
        engine::Debug::LogWarning("WheelieMXAbility: no trick catalogue linked; wheelies report index -1");
    _trickLookupLogged = true;
    return -1;
}

// The timers stay null because a unique_ptr cannot be copied, and the logged flag starts false, so
// a copy may log once itself.
WheelieMXAbility::WheelieMXAbility(const WheelieMXAbility& other)
    : engine::MonoBehaviour(other),
      _core(other._core),
      delayDisable(other.delayDisable),
      _isWheelie(other._isWheelie),
      _minAngle(other._minAngle),
      _minSpeed(other._minSpeed) {}

void WheelieMXAbility::Awake() {
    if (!_core) _core = GetComponent<CoreMX>();
}

void WheelieMXAbility::Start() {
    timerDelayAddFront = std::make_unique<Helper::Timer>(delayDisable);
    timerDelayAddRear = std::make_unique<Helper::Timer>(delayDisable);
    timerDelayAddFront->OnTimerAlarm.Add(this, &WheelieMXAbility::OnFrontAlarm);
    timerDelayAddRear->OnTimerAlarm.Add(this, &WheelieMXAbility::OnRearAlarm);
}

void WheelieMXAbility::RaiseStart(const char* trick) {
    if (CoreMX* core = _core.Get()) core->OnStartTrick.Invoke(TrickIndexOf(*core, trick));
}

void WheelieMXAbility::OnFrontAlarm() {
    const CoreMX* core = _core.Get();
    // The state is checked again because the bike may have landed or changed wheels during the
    // delay.
    if (core != nullptr && _isWheelie && core->CurrentGroundedState() == GroundedState::FrontGrounded)
        RaiseStart("Stoppie");
}

void WheelieMXAbility::OnRearAlarm() {
    const CoreMX* core = _core.Get();
    if (core != nullptr && _isWheelie && core->CurrentGroundedState() == GroundedState::RearGrounded)
        RaiseStart("Wheelie");
}

void WheelieMXAbility::set_IsWheelie(bool value) {
    if (value == _isWheelie) return;
    _isWheelie = value;
    if (!value || !timerDelayAddFront || !timerDelayAddRear) return;
    const CoreMX* core = _core.Get();
    const GroundedState state = core ? core->CurrentGroundedState() : GroundedState::None;
    // A timer that is already active is not restarted, so a wheelie regained during the delay
    // keeps the time already counted.
    if (!timerDelayAddFront->IsActive() && state == GroundedState::FrontGrounded) {
        timerDelayAddRear->ResetTimer();
        timerDelayAddFront->StartTimer();
    }
    if (!timerDelayAddRear->IsActive() && state == GroundedState::RearGrounded) {
        timerDelayAddFront->ResetTimer();
        timerDelayAddRear->StartTimer();
    }
}

void WheelieMXAbility::FixedUpdate() {
    CoreMX* core = _core.Get();
    if (core == nullptr || !core->IsAssembled()) return;
    if (timerDelayAddFront) timerDelayAddFront->Tick();
    if (timerDelayAddRear) timerDelayAddRear->Tick();
    const GroundedState state = core->CurrentGroundedState();
    const bool oneWheel = state == GroundedState::RearGrounded || state == GroundedState::FrontGrounded;
    if (core->IsCrash() || core->IsFinished() || !oneWheel) {
        _isWheelie = false;  // directly: the timers keep running
        return;
    }
    // Once recognised, it lasts until the wheels or the ride state change; tilting back below
    // _minAngle does not end it.
    if (_isWheelie) return;
    const GroundMXController* ground = core->_ground.Get();
    const WheelMXTrigger* wheel =
        ground == nullptr ? nullptr
                          : (state == GroundedState::FrontGrounded ? ground->FrontWheel() : ground->RearWheel());
    const VehicleBody* body = core->body();
    if (wheel == nullptr || body == nullptr) return;
    engine::Vector3 normal = wheel->LastHitNormal();
    // The sideways part of the normal is dropped so that it does not count as tilt.
    normal.z = 0.0f;
    if (glm::dot(normal, normal) < 1e-8f) return;  // no contact normal yet
    // With the default 15, a tilt of 20 is recognised and one of exactly 15 is not.
    if (engine::VectorMath::Angle(normal, body->up()) > _minAngle) set_IsWheelie(true);
}

void WheelieMXAbility::Update() {
    CoreMX* core = _core.Get();
    // The absolute value lets riding backwards count too.
    if (core == nullptr || !_isWheelie || std::abs(core->CurrentSpeed()) <= _minSpeed) return;
    RiderAnimation* animation = core->_animation.Get();
    if (animation == nullptr) return;
    const GroundedState state = core->CurrentGroundedState();
    if (state == GroundedState::FrontGrounded) {
        animation->OnTrickFixHolded.Invoke(TrickIndexOf(*core, "Stoppie"));
    } else if (state == GroundedState::RearGrounded) {
        animation->OnTrickFixHolded.Invoke(TrickIndexOf(*core, "Wheelie"));
    }
}

}  // namespace mx
