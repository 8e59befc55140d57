/*
 * Runs completion listeners: early ones wait in the event, late ones are called on the spot.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Debug.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (done_) {
        try {
            fn(*this);
        } catch (const std::exception& e) {
            Debug::LogException(e, "AsyncOperation completed");
        }
        return;
    }
    completed.Add(std::move(fn));
}

void AsyncOperation::Complete() {
    if (done_) return;
    // Set before the listeners run, so a nested Complete returns at once and a listener added
    // meanwhile through OnCompleted runs immediately.
    done_ = true;
    progress_ = 1.0f;
    auto keepAlive = weak_from_this().lock();  // a listener may drop the last outside reference
    try {
        completed.Invoke(*this);
    } catch (const std::exception& e) {
        Debug::LogException(e, "AsyncOperation completed");
    } catch (...) {
        Debug::LogError("Fault in an AsyncOperation completed listener");
    }
}

}  // namespace engine
