/*
 * Passes pause and resume requests on to the shared download queue, doing nothing when there is no
 * queue instance.
 */
#include "src/content/download/PauseResumeLoadersQueue.h"

#include "src/content/download/LoadersQueue.h"

namespace mx {

void PauseResumeLoadersQueue::Pause() {
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->Pause();
}

void PauseResumeLoadersQueue::Resume() {
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->Resume();
}

}  // namespace mx
