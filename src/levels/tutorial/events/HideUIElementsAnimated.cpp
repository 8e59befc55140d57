/*
 * Completion is left to a coroutine, so StartEvent returns before the step completes.
 */
#include "src/levels/tutorial/events/HideUIElementsAnimated.h"

namespace mx {

void HideUIElementsAnimated::StartEvent() {
    StartCoroutine(EndEvent());
}

engine::Routine HideUIElementsAnimated::EndEvent() {
    co_await engine::WaitForEndOfFrame{};
    CompleteEvent();
}

}  // namespace mx
