/*
 * Switches the objects off at once, then a coroutine switches them on at frame end and completes
 * the step.
 */
#include "src/levels/tutorial/events/ActiveObjectEvent.h"

namespace mx {

void ActiveObjectEvent::StartEvent() {
    SetActiveAll(Object, false);
    StartCoroutine(Activate());
}

engine::Routine ActiveObjectEvent::Activate() {
    co_await engine::WaitForEndOfFrame{};
    SetActiveAll(Object, true);
    CompleteEvent();
}

}  // namespace mx
