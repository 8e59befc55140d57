/*
 * Keeps a task text in step with the tutorial controller's current queue. SetNewEventQueue
 * subscribes to the queue's events, and each step that becomes current gets OnProgressEvent hooked
 * to its own progress event until it completes. OnProgressEvent rebuilds the whole text from the
 * queue's state, so nothing is patched in place.
 */
#include "src/levels/tutorial/TutorialTaskManager.h"

#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialEventQueue.h"

namespace mx {

TutorialEventQueue* TutorialTaskManager::Queue() const {
    const TutorialController* controller = TutorialController::Instance();
    return controller != nullptr ? controller->CurentEventQueue.Get() : nullptr;
}

void TutorialTaskManager::SetNewEventQueue() {
    TutorialEventQueue* queue = Queue();
    // Remembered so that ClearTasks unsubscribes from this queue even if the controller has moved
    // on to another.
    _queue = queue;
    if (queue == nullptr) return;
    queue->CurrentEventComplete.Add(this, &TutorialTaskManager::OnCompleteEvent);
    queue->EventQueueComplete.Add(this, &TutorialTaskManager::ClearTasks);
    queue->CurrentEventSeted.Add(this, &TutorialTaskManager::OnSettedEvent);
    // Hooks a step that is already current, since its set event may have fired before this
    // subscription.
    OnSettedEvent();
}

void TutorialTaskManager::OnSettedEvent() {
    TutorialEventQueue* queue = Queue();
    if (queue == nullptr) return;
    if (TutorialEvent* current = queue->CurrentEvent.Get())
        current->EventProgressAction.Add(this, &TutorialTaskManager::OnProgressEvent);
}

void TutorialTaskManager::OnCompleteEvent() {
    // Redraws first, while the queue can still be read, and only then drops the finished step's
    // hook.
    OnProgressEvent();
    TutorialEventQueue* queue = Queue();
    if (queue == nullptr) return;
    if (TutorialEvent* current = queue->CurrentEvent.Get())
        current->EventProgressAction.Remove(this, &TutorialTaskManager::OnProgressEvent);
}

void TutorialTaskManager::ClearTasks() {
    Write("");
    TutorialEventQueue* queue = _queue.Get();
    if (queue == nullptr) return;
    queue->CurrentEventComplete.Remove(this, &TutorialTaskManager::OnCompleteEvent);
    queue->EventQueueComplete.Remove(this, &TutorialTaskManager::ClearTasks);
}

void TutorialTaskManager::OnProgressEvent() {
    std::string text;
    const TutorialEventQueue* queue = Queue();
    if (queue != nullptr) {
        // Walks from the newest completed step and stops at the first one with a description, so
        // silent steps such as fades don't hide the last visible task.
        for (auto it = queue->CompletedEvents.rbegin(); it != queue->CompletedEvents.rend(); ++it) {
            const TutorialEvent* done = it->Get();
            if (done == nullptr || done->EventDescription.empty()) continue;
            text += "<color=#109F00><s>" + done->TaskLine() + "</s>";
            break;
        }
        const TutorialEvent* current = queue->CurrentEvent.Get();
        if (current != nullptr && !current->EventDescription.empty())
            text += "<color=#FFFFFF><b>" + current->TaskLine() + "</b>";
    }
    Write(text);
}

void TutorialTaskManager::Write(const std::string& text) {
    _text = text;
    if (engine::Text* element = _taskText.Get()) element->set_text(text);
}

}  // namespace mx
