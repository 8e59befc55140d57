/*
 * Turns acceleration off at once; a frame later the coroutine starts the 1 s crossfade, turns
 * acceleration back on and completes the step.
 */
#include "src/levels/tutorial/events/FadeEvent.h"

#include "src/levels/tutorial/TutorialController.h"

namespace mx {

void FadeEvent::StartEvent() {
    if (TutorialController* controller = TutorialController::Instance()) controller->AccelerationEnabled = false;
    StartCoroutine(EndEvent());
}

engine::Routine FadeEvent::EndEvent() {
    co_await engine::NextFrame{};
    if (TutorialController* controller = TutorialController::Instance()) {
        controller->Crossfade(!isUnfade, 1.0f);
        controller->AccelerationEnabled = true;
    }
    CompleteEvent();
}

}  // namespace mx
