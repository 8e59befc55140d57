#pragma once
// The step that shows a hint and waits for one gesture on the trick joystick: its release, a tap or a
// double tap (_eventType 0, 1, 2; another value is read as a tap, with an error).
#include "engine/core/Ref.h"
#include "src/levels/tutorial/TutorialEvent.h"
#include "src/levels/tutorial/TutorialObjects.h"
#include "src/riding/TrickJoystik.h"

namespace mx {

class JoystickEvent : public TutorialEvent {
public:
    enum class JoystickEventType { pointerUp = 0, singleTap = 1, doubleTap = 2 };

    JoystickEvent() = default;
    JoystickEvent(const JoystickEvent&) = default;

    TutorialObjectList _objectToShow;
    engine::Ref<TrickJoystik> _trickJoystik;
    bool NeedPause = false;
    JoystickEventType _eventType = JoystickEventType::singleTap;

    void StartEvent() override;
    void CompleteEvent() override;
    void OnCompleteEvent();

    TutorialInput ExpectedInput() const override;
    bool CanStillComplete() const override { return _hooked && _trickJoystik.Get() != nullptr; }
    const char* Kind() const override { return "JoystickEvent"; }

private:
    engine::Event<>* Gesture() const;
    bool _hooked = false;
};

}  // namespace mx
