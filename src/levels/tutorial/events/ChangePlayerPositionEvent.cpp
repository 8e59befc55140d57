/*
 * Starts a coroutine that waits one frame, moves the rider and completes the step.
 */
#include "src/levels/tutorial/events/ChangePlayerPositionEvent.h"

#include "engine/core/Transform.h"
#include "src/levels/tutorial/TutorialController.h"

namespace mx {

void ChangePlayerPositionEvent::StartEvent() {
    StartCoroutine(EndEvent());
}

engine::Routine ChangePlayerPositionEvent::EndEvent() {
    co_await engine::NextFrame{};
    // Looked up after the wait, so a rider replaced meanwhile is the one moved; without a rider
    // the step still completes.
    TutorialController* controller = TutorialController::Instance();
    if (engine::GameObject* rider = controller != nullptr ? controller->PlayerInstance.Get() : nullptr)
        rider->transform()->set_position(_position);
    CompleteEvent();
}

}  // namespace mx
