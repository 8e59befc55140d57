/*
 * Writes the flag in StartEvent itself, ahead of the wait, so it is set even if the step never
 * completes.
 */
#include "src/levels/tutorial/events/SetCompleteTutorialPrefs.h"

#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

void SetCompleteTutorialPrefs::StartEvent() {
    PrefsHelper::SetInt(PrefsKeys::LastTutorial, 1);
    StartCoroutine(EndEvent());
}

engine::Routine SetCompleteTutorialPrefs::EndEvent() {
    co_await engine::WaitForEndOfFrame{};
    CompleteEvent();
}

}  // namespace mx
