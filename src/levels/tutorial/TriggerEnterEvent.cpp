/*
 * Arms the step's triggers when it starts and completes the step when one of the complete triggers
 * is entered.
 */
#include "src/levels/tutorial/TriggerEnterEvent.h"

#include "engine/core/GameObject.h"

namespace mx {

void TriggerEnterEvent::StartEvent() {
    ProgressEvent();
    EnableCompleteTriggers(true);
    if (TutorialCustomTrigger* fail = FailTrigger.Get()) {
        fail->gameObject()->SetActive(true);
        fail->EnterTriggerAction.Add(this, &TriggerEnterEvent::FailEntered);
    }
}

// Activation and subscription change together; empty references are skipped.
void TriggerEnterEvent::EnableCompleteTriggers(bool enable) {
    for (const auto& ref : CompleteTrigger) {
        TutorialCustomTrigger* trigger = ref.Get();
        if (trigger == nullptr) continue;
        trigger->gameObject()->SetActive(enable);
        if (enable) {
            trigger->EnterTriggerAction.Add(this, &TriggerEnterEvent::CompleteEntered);
        } else {
            trigger->EnterTriggerAction.Remove(this, &TriggerEnterEvent::CompleteEntered);
        }
    }
}

void TriggerEnterEvent::OnCompleteTriggerEnter() {
    // Disarmed before completion is announced, so entering a second complete trigger cannot
    // complete the step twice.
    EnableCompleteTriggers(false);
    if (TutorialCustomTrigger* fail = FailTrigger.Get()) fail->gameObject()->SetActive(false);
    // Set first, so listeners of the completion see full progress.
    ProgressCount = ProgressMaxCount;
    CompleteEvent();
}

}  // namespace mx
