/*
 * Shows the hint objects, optionally freezes time, and hooks OnButtonClick to each live control.
 * The first press lifts the freeze, fills the progress, hides the hint, unhooks everything and
 * completes the step. _hooked marks the span in which a press counts.
 */
#include "src/levels/tutorial/events/ButtonClickEvent.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "src/levels/tutorial/TutorialPointerDown.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"

namespace mx {

void ButtonClickEvent::StartEvent() {
    ProgressEvent();
    if (_objectToShow.empty()) return;
    SetActiveAll(_objectToShow, true);
    if (NeedPause) TutorialTimeFreeze::Freeze();
    for (const auto& ref : _buttons) {
        engine::Button* button = ref.Get();
        if (button == nullptr) continue;
        if (isUIButton) {
            button->onClick.Add(this, &ButtonClickEvent::OnButtonClick);
        } else {
            // The pointer-down component is added at run time to the control's object; Unhook
            // finds it there again and destroys it.
            auto* hook = button->gameObject()->AddComponent<TutorialPointerDown>();
            hook->Pressed.Add(this, &ButtonClickEvent::OnButtonClick);
        }
    }
    _hooked = true;
}

void ButtonClickEvent::OnButtonClick() {
    // Drops any further press once Unhook has run, so the step can't complete twice.
    if (!_hooked) return;
    if (engine::Time::timeScale() != 1.0f) TutorialTimeFreeze::Lift("the asked control was pressed");
    ProgressCount = ProgressMaxCount;
    ProgressEvent();
    SetActiveAll(_objectToShow, false);
    // Comes before CompleteEvent so that no control still calls this step once it is reported
    // complete.
    Unhook();
    CompleteEvent();
}

void ButtonClickEvent::Unhook() {
    _hooked = false;
    for (const auto& ref : _buttons) {
        engine::Button* button = ref.Get();
        if (button == nullptr) continue;
        button->onClick.Remove(this, &ButtonClickEvent::OnButtonClick);
        if (auto* hook = button->gameObject()->GetComponent<TutorialPointerDown>()) {
            hook->Pressed.RemoveAll();
            engine::Object::Destroy(hook);
        }
    }
}

TutorialInput ButtonClickEvent::ExpectedInput() const {
    TutorialInput input{TutorialInput::Kind::Press};
    for (const auto& ref : _buttons) {
        if (engine::Button* b = ref.Get()) input.controls.emplace_back(b->gameObject());
    }
    return input;
}

// One surviving control is enough; once all are destroyed, or before hooking and after the press,
// the answer is false.
bool ButtonClickEvent::CanStillComplete() const {
    if (!_hooked) return false;
    for (const auto& ref : _buttons) {
        if (ref.Get() != nullptr) return true;
    }
    return false;
}

}  // namespace mx
