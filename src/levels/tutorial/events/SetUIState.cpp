/*
 * Asks for the view at once and leaves completion to a coroutine; without a UIActionsHolder the
 * step still completes.
 */
#include "src/levels/tutorial/events/SetUIState.h"

#include "src/frame/ui/UIActionsHolder.h"

namespace mx {

void SetUIState::StartEvent() {
    if (UIActionsHolder* views = UIActionsHolder::Instance()) views->CallMenuState(_state, false);
    StartCoroutine(EndEvent());
}

engine::Routine SetUIState::EndEvent() {
    co_await engine::WaitForEndOfFrame{};
    CompleteEvent();
}

}  // namespace mx
