#pragma once
// The task list of the current tutorial queue: the last finished step with a description, struck
// through in green, and the current step in bold white with its progress counters. Refreshed when the
// current step reports progress and when it finishes.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace mx {

class TutorialEventQueue;

class TutorialTaskManager : public engine::MonoBehaviour {
public:
    TutorialTaskManager() = default;
    TutorialTaskManager(const TutorialTaskManager&) = default;

    engine::Ref<engine::Text> _taskText;

    // Hooks the list to the tutorial controller's current queue.
    void SetNewEventQueue();
    void OnSettedEvent();
    void OnCompleteEvent();
    void OnProgressEvent();
    void ClearTasks();

    // The last text written (also without a text element).
    const std::string& Text() const { return _text; }

private:
    TutorialEventQueue* Queue() const;
    void Write(const std::string& text);

    engine::Ref<TutorialEventQueue> _queue;
    std::string _text;
};

}  // namespace mx
