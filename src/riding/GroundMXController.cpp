/*
 * Awake gives both wheel sensors one ground mask, the physics step reduces their contact flags to
 * one GroundedState, and LateUpdate turns that state into air time. The current state is written
 * before the events fire, prevGroundedState and isGround after them, and listeners depend on that
 * order.
 */
#include "src/riding/GroundMXController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/riding/CoreMX.h"
#include "src/riding/LayerRule.h"
#include "src/riding/WheelMXTrigger.h"

namespace mx {

WheelMXTrigger* GroundMXController::FrontWheel() const {
    return frontWheel.Get();
}
WheelMXTrigger* GroundMXController::RearWheel() const {
    return rearWheel.Get();
}

void GroundMXController::Awake() {
    if (!Core) Core = GetComponent<CoreMX>();
    GroundMask = LayerRule::BuildMask(GroundMask.value, CrashLayers);
    if (WheelMXTrigger* f = FrontWheel()) f->GroundMask = GroundMask;
    if (WheelMXTrigger* r = RearWheel()) r->GroundMask = GroundMask;
}

void GroundMXController::FixedUpdate() {
    CheckGrounded();
}

void GroundMXController::CheckGrounded() {
    // A missing sensor is a template fault (the core refuses such a vehicle); read it as in the air.
    const WheelMXTrigger* rear = RearWheel();
    const WheelMXTrigger* front = FrontWheel();
    isGroundRear = rear != nullptr && rear->IsGrounded;
    isGroundFront = front != nullptr && front->IsGrounded;
    isGroundBoth = isGroundRear && isGroundFront;
    isInAirBoth = !isGroundRear && !isGroundFront;

    if (isGroundBoth) {
        groundedState = GroundedState::BothGrounded;
    } else if (isGroundRear) {
        groundedState = GroundedState::RearGrounded;
    } else if (isGroundFront) {
        groundedState = GroundedState::FrontGrounded;
    } else {
        groundedState = GroundedState::InAirBoth;
    }

    // Listeners see the old state in prevGroundedState and the old isGround, so "just" queries work.
    if (groundedState != prevGroundedState) {
        // prevGroundedState starts as None, which no step produces, so the first step counts as a
        // change; a vehicle spawned in the air raises JumpEvent at once.
        if (CoreMX* core = Core.Get()) core->OnGroundedStateChange.Invoke();
        if (groundedState == GroundedState::InAirBoth) JumpEvent.Invoke();
    }
    prevGroundedState = groundedState;
    isGround = isGroundRear || isGroundFront;
}

void GroundMXController::LateUpdate() {
    if (groundedState == GroundedState::InAirBoth) {
        // Frames see the state of the latest physics step, so an air phase that begins and ends
        // between two frames adds nothing.
        TimeInAir += engine::Time::deltaTime();
    } else {
        TimeInAir = 0.0f;
    }
}

}  // namespace mx
