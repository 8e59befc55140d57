/*
 * Hides one list, then shows the other, so an object in both ends up shown; completes at frame
 * end.
 */
#include "src/levels/tutorial/events/HideUIElements.h"

namespace mx {

void HideUIElements::StartEvent() {
    SetActiveAll(_elementsToHide, false);
    SetActiveAll(_elementsToShow, true);
    StartCoroutine(EndEvent());
}

engine::Routine HideUIElements::EndEvent() {
    co_await engine::WaitForEndOfFrame{};
    CompleteEvent();
}

}  // namespace mx
