/*
 * Puts the race start off to the end of the frame, then completes; with no controller it completes
 * without a race.
 */
#include "src/levels/tutorial/events/StartRaceAction.h"

#include "src/levels/tutorial/TutorialController.h"

namespace mx {

void StartRaceAction::StartEvent() {
    StartCoroutine(StartRace());
}

engine::Routine StartRaceAction::StartRace() {
    co_await engine::WaitForEndOfFrame{};
    if (TutorialController* controller = TutorialController::Instance()) controller->StartRace();
    CompleteEvent();
}

}  // namespace mx
