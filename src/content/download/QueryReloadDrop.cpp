/*
 * Ties a button's click to LoadersQueue::KillDropAsync from Start until OnDestroy; where the
 * button or the queue instance is null, the step is skipped.
 */
#include "src/content/download/QueryReloadDrop.h"

#include "src/content/download/LoadersQueue.h"

namespace mx {

void QueryReloadDrop::Start() {
    if (engine::Button* button = _button.Get()) button->onClick.Add(this, &QueryReloadDrop::Reload);
}

void QueryReloadDrop::OnDestroy() {
    if (engine::Button* button = _button.Get()) button->onClick.Remove(this, &QueryReloadDrop::Reload);
}

void QueryReloadDrop::Reload() {
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->KillDropAsync();
}

}  // namespace mx
