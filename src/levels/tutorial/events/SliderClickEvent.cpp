/*
 * Waits for a press by adding a temporary TutorialPointerDown component to the object of each live
 * slider. OnEventSuccess is the common end for a hooked press and for PDown: it restores time,
 * updates the objects, removes the components and completes. _hooked is true only between the two.
 */
#include "src/levels/tutorial/events/SliderClickEvent.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "src/levels/tutorial/TutorialPointerDown.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"

namespace mx {

void SliderClickEvent::StartEvent() {
    ProgressEvent();
    if (_objectToShow.empty()) return;
    SetActiveAll(_objectToShow, true);
    if (NeedPause) TutorialTimeFreeze::Freeze();
    for (const auto& ref : _sliders) {
        engine::Slider* slider = ref.Get();
        if (slider == nullptr) continue;
        slider->gameObject()->AddComponent<TutorialPointerDown>()->Pressed.Add(this, &SliderClickEvent::OnEventSuccess);
    }
    _hooked = true;
}

void SliderClickEvent::OnEventSuccess() {
    // With several sliders hooked, the first press does the work and later ones return here.
    if (!_hooked) return;
    _hooked = false;
    // Goes by the time scale, not by NeedPause, so Lift is called whatever changed the scale.
    if (engine::Time::timeScale() != 1.0f) TutorialTimeFreeze::Lift("the asked slider was pressed");
    ProgressCount = ProgressMaxCount;
    if (HideObjectsToShowAfterComplete) {
        ProgressEvent();
        SetActiveAll(_objectToShow, false);
    }
    SetActiveAll(_objectToHide, false);
    for (const auto& ref : _sliders) {
        engine::Slider* slider = ref.Get();
        if (slider == nullptr) continue;
        if (auto* hook = slider->gameObject()->GetComponent<TutorialPointerDown>()) {
            // Listeners are dropped before the Destroy, so the component stays silent even if it
            // outlives this call.
            hook->Pressed.RemoveAll();
            engine::Object::Destroy(hook);
        }
    }
    CompleteEvent();
}

TutorialInput SliderClickEvent::ExpectedInput() const {
    TutorialInput input{TutorialInput::Kind::Press};
    for (const auto& ref : _sliders) {
        if (engine::Slider* s = ref.Get()) input.controls.emplace_back(s->gameObject());
    }
    return input;
}

bool SliderClickEvent::CanStillComplete() const {
    if (!_hooked) return false;
    for (const auto& ref : _sliders) {
        // One live slider is enough, since a press on any of them ends the step.
        if (ref.Get() != nullptr) return true;
    }
    return false;
}

}  // namespace mx
