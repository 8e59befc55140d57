/*
 * Waits for one gesture by subscribing OnCompleteEvent to the joystick event that Gesture picks
 * from _eventType. StartEvent hooks it, shows the hint and, with NeedPause, freezes time;
 * OnCompleteEvent reverses these and completes the step. _hooked ties the two together: an end
 * without a hooked start does nothing.
 */
#include "src/levels/tutorial/events/JoystickEvent.h"

#include "engine/core/Debug.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"

namespace mx {

engine::Event<>* JoystickEvent::Gesture() const {
    TrickJoystik* joystick = _trickJoystik.Get();
    if (joystick == nullptr) return nullptr;
    switch (_eventType) {
        case JoystickEventType::pointerUp:
            return &joystick->PointerUpEvent;
        case JoystickEventType::doubleTap:
            return &joystick->DoubleTapEvent;
        case JoystickEventType::singleTap:
            return &joystick->TapEvent;
    }
    return &joystick->TapEvent;
}

void JoystickEvent::StartEvent() {
    if (engine::Event<>* gesture = Gesture()) {
        gesture->Add(this, &JoystickEvent::OnCompleteEvent);
        _hooked = true;
    } else {
        engine::Debug::LogError("Tutorial: a joystick step has no joystick");
    }
    SetActiveAll(_objectToShow, true);
    if (NeedPause) TutorialTimeFreeze::Freeze();
}

void JoystickEvent::OnCompleteEvent() {
    if (!_hooked) return;
    // Cleared before the rest, so a gesture that arrives during the completion stops at the check
    // above.
    _hooked = false;
    // Gesture is worked out again here, so _eventType and _trickJoystik must not change while the
    // step waits, or the listener stays on the old event.
    if (engine::Event<>* gesture = Gesture()) gesture->Remove(this, &JoystickEvent::OnCompleteEvent);
    SetActiveAll(_objectToShow, false);
    if (NeedPause) TutorialTimeFreeze::Lift("the joystick was used");
    CompleteEvent();
}

// Fills the progress first, so a completion that did not come from the gesture also counts as
// full.
void JoystickEvent::CompleteEvent() {
    ProgressCount = ProgressMaxCount;
    TutorialEvent::CompleteEvent();
}

TutorialInput JoystickEvent::ExpectedInput() const {
    TutorialInput input{TutorialInput::Kind::Press};
    input.gesture = _eventType == JoystickEventType::pointerUp   ? TutorialInput::Gesture::PointerUp
                    : _eventType == JoystickEventType::doubleTap ? TutorialInput::Gesture::DoubleTap
                                                                 : TutorialInput::Gesture::Tap;
    if (TrickJoystik* joystick = _trickJoystik.Get()) input.controls.emplace_back(joystick->gameObject());
    return input;
}

}  // namespace mx
