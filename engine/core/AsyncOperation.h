#pragma once
// AsyncOperation: the base of every awaitable asynchronous operation (scene loads, web requests, bundle
// loads...). Producers subclass it and call SetProgress()/Complete() on the main thread; routines wait on
// it with `co_await op;` (op a std::shared_ptr to it) and resume in the frame it is done.
#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    int priority() const { return priority_; }
    void set_priority(int p) { priority_ = p; }
    // Scene loads hold at progress 0.9 while this is false.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void set_allowSceneActivation(bool v) { allowSceneActivation_ = v; }

    // Raised once, when the operation completes.
    Event<AsyncOperation&> completed;
    // Runs `fn` when the operation completes, or at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

protected:
    void SetProgress(float p) { progress_ = p; }
    // Marks the operation done (progress 1) and raises `completed`; listener faults are logged.
    void Complete();

private:
    float progress_ = 0.0f;
    int priority_ = 0;
    bool done_ = false;
    bool allowSceneActivation_ = true;
};

}  // namespace engine
