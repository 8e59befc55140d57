/*
 * Completes even when there is no controller, in which case no menu load is requested.
 */
#include "src/levels/tutorial/events/LoadMainMenuEvent.h"

#include "src/levels/tutorial/TutorialController.h"

namespace mx {

void LoadMainMenuEvent::StartEvent() {
    if (TutorialController* controller = TutorialController::Instance()) controller->LoadMenuScene();
    CompleteEvent();
}

}  // namespace mx
