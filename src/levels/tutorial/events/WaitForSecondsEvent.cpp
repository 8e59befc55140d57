/*
 * Holds the step in a coroutine and completes it when the wait ends.
 */
#include "src/levels/tutorial/events/WaitForSecondsEvent.h"

namespace mx {

void WaitForSecondsEvent::StartEvent() {
    StartCoroutine(Wait());
}

engine::Routine WaitForSecondsEvent::Wait() {
    co_await engine::WaitForSeconds(Seconds);
    CompleteEvent();
}

}  // namespace mx
