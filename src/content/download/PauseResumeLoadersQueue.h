#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Lets scene controls pause and resume the download queue.
class PauseResumeLoadersQueue : public engine::MonoBehaviour {
public:
    PauseResumeLoadersQueue() = default;
    PauseResumeLoadersQueue(const PauseResumeLoadersQueue&) = default;

    void Pause();
    void Resume();
};

}  // namespace mx
