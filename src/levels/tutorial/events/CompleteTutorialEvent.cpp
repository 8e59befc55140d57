/*
 * Shows the closing text and marks the rider finished at once, then the Wait coroutine undoes both
 * after the delay and completes the step.
 */
#include "src/levels/tutorial/events/CompleteTutorialEvent.h"

#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialFade.h"

namespace mx {

namespace {
void SetFinished(bool finished) {
    TutorialController* controller = TutorialController::Instance();
    if (controller == nullptr) return;
    // Input gets the opposite of the finished flag, so both calls must pair up or the rider stays
    // without control.
    controller->DisableEnableInput(!finished);
    if (CoreMX* core = controller->PlayerCore()) core->set_IsFinished(finished);
}
}  // namespace

void CompleteTutorialEvent::FadeCanvasGroup(engine::CanvasGroup* group, float target, float duration) {
    StartCoroutine(mx::FadeCanvasGroup(engine::Ref<engine::CanvasGroup>(group), target, duration));
}

void CompleteTutorialEvent::StartEvent() {
    if (engine::Text* text = _text.Get()) text->set_text(_textString);
    FadeCanvasGroup(_completeText.Get(), 1.0f, 0.5f);
    SetFinished(true);
    StartCoroutine(Wait());
}

engine::Routine CompleteTutorialEvent::Wait() {
    // The fade-in runs inside this delay: with _delayTime 3, the text starts fading out at 3 s and
    // the step completes without waiting for that fade.
    co_await engine::WaitForSeconds(_delayTime);
    FadeCanvasGroup(_completeText.Get(), 0.0f, 0.5f);
    SetFinished(false);
    CompleteEvent();
}

}  // namespace mx
