/*
 * Hands out tutorial steps one at a time from a working copy of EventsArray, raising its events as
 * one step ends and the next becomes current.
 */
#include "src/levels/tutorial/TutorialEventQueue.h"

namespace mx {

void TutorialEventQueue::OnEnable() {
    TutorialEvents.assign(EventsArray.begin(), EventsArray.end());
}

bool TutorialEventQueue::SetNextEvent() {
    // Raised on the first call too, before there is a current step.
    CurrentEventComplete.Invoke();
    if (CurrentEvent.Get() != nullptr) CompletedEvents.push_back(CurrentEvent);
    if (TutorialEvents.empty()) {
        EventQueueComplete.Invoke();
        return false;
    }
    CurrentEvent = TutorialEvents.front();
    TutorialEvents.pop_front();
    CurrentEventSeted.Invoke();
    return true;
}

}  // namespace mx
