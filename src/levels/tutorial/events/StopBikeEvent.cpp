/*
 * SetFinished serves both the stop and its reversal, with a timed wait between the two calls.
 */
#include "src/levels/tutorial/events/StopBikeEvent.h"

#include "src/levels/tutorial/TutorialController.h"

namespace mx {

namespace {
void SetFinished(bool finished) {
    TutorialController* controller = TutorialController::Instance();
    if (controller == nullptr) return;
    controller->DisableEnableInput(!finished);
    if (CoreMX* core = controller->PlayerCore()) core->set_IsFinished(finished);
}
}  // namespace

void StopBikeEvent::StartEvent() {
    SetFinished(true);
    StartCoroutine(Wait());
}

engine::Routine StopBikeEvent::Wait() {
    co_await engine::WaitForSeconds(_delayTime);
    // Reversed before CompleteEvent, and on the controller and rider that are current after the
    // wait.
    SetFinished(false);
    CompleteEvent();
}

}  // namespace mx
