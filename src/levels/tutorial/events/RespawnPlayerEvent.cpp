/*
 * Defers the respawn to the end of the frame and completes right after it; without a controller it
 * completes with no respawn.
 */
#include "src/levels/tutorial/events/RespawnPlayerEvent.h"

#include "src/levels/tutorial/TutorialController.h"

namespace mx {

void RespawnPlayerEvent::StartEvent() {
    StartCoroutine(Respawn());
}

engine::Routine RespawnPlayerEvent::Respawn() {
    co_await engine::WaitForEndOfFrame{};
    if (TutorialController* controller = TutorialController::Instance()) controller->RespawnPlayer();
    CompleteEvent();
}

}  // namespace mx
