#pragma once
// Hands work back to the main thread: Enqueue may be called from any thread; the actions run in order at
// the start of the next frame. RunOnWorker/RunAsync run work on the Runtime's worker threads.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class MainThreadDispatcher {
public:
    static void Enqueue(std::function<void()> action);
    // Runs `work` on a worker thread (inline when no Runtime is running). Faults are logged.
    static void RunOnWorker(std::function<void()> work);
    // `work` on a worker, then `onMainThread` with its result on the main thread.
    template <class R>
    static void RunAsync(std::function<R()> work, std::function<void(R)> onMainThread) {
        RunOnWorker([work = std::move(work), done = std::move(onMainThread)]() mutable {
            auto result = std::make_shared<std::optional<R>>();
            if (!RunGuarded([&] { result->emplace(work()); })) return;
            Enqueue([result, done = std::move(done)] {
                if (done && result->has_value()) done(std::move(**result));
            });
        });
    }
    // Blocks until the worker threads are idle (tests and shutdown); then the queue holds their results.
    static void WaitForWorkers();
    // Runs the queued actions now (the loop does this at frame start). Main thread only.
    static void Drain();
    static int pendingCount();

private:
    static bool RunGuarded(const std::function<void()>& fn);
};

}  // namespace engine
