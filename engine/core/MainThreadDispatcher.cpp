/*
 * Moves work between threads in both directions. Enqueue stores actions in a shared queue until
 * Drain runs them on its caller's thread, while RunOnWorker posts work to the runtime's
 * WorkerPool. The pool's threads share one queue, and a busy count beside it lets WaitIdle tell
 * when the work is finished.
 */
#include "engine/core/MainThreadDispatcher.h"

#include <deque>
#include <mutex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/detail/RuntimeImpl.h"
#include "engine/core/detail/WorkerPool.h"

namespace engine {

namespace {
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};
Queue& Q() {
    static Queue* q = new Queue();
    return *q;
}
}  // namespace

namespace detail {
void ClearMainThreadQueue() {
    // The dropped actions are destroyed after the lock is released, so a destructor of something
    // they captured may call Enqueue without deadlock.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
        dropped.swap(Q().actions);
    }
}
}  // namespace detail

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard<std::mutex> lock(Q().mutex);
    Q().actions.push_back(std::move(action));
}

// The batch is moved out under the lock and run without it, so an action may call Enqueue; what it
// adds waits for the next Drain.
void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
        if (Q().actions.empty()) return;  // the common frame: nothing to hand back, nothing allocated
        batch.reserve(Q().actions.size());
        for (auto& a : Q().actions) batch.push_back(std::move(a));
        Q().actions.clear();
    }
    detail::RuntimeImpl* rt = detail::Impl();
    for (auto& a : batch) {
        if (rt)
            rt->Guard("main-thread action", nullptr, [&] { a(); });
        else
            RunGuarded(a);
    }
    if (rt) rt->FlushGraveyard();
}

int MainThreadDispatcher::pendingCount() {
    std::lock_guard<std::mutex> lock(Q().mutex);
    return static_cast<int>(Q().actions.size());
}

// Stops exceptions here, because one that escaped a worker thread would end the process.
bool MainThreadDispatcher::RunGuarded(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e, "worker task");
    } catch (...) {
        Debug::LogError("Fault in a worker task");
    }
    return false;
}

void MainThreadDispatcher::RunOnWorker(std::function<void()> work) {
    if (!work) return;
    detail::RuntimeImpl* rt = detail::Impl();
    // Without a runtime the work runs on the calling thread before this returns.
    if (!rt) {
        RunGuarded(work);
        return;
    }
    rt->workers().Post([w = std::move(work)] { RunGuarded(w); });
}

void MainThreadDispatcher::WaitForWorkers() {
    detail::RuntimeImpl* rt = detail::Impl();
    if (rt && rt->workerPool) rt->workerPool->WaitIdle();
}

namespace detail {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
}

// Jobs already queued still run before the threads are joined, since Loop returns only on an empty
// queue.
WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::Post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(work));
    }
    cv_.notify_one();
}

// Must not be called from a job: that job counts as busy, so the wait would never end.
void WorkerPool::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idleCv_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void WorkerPool::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            cv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping and drained
            job = std::move(queue_.front());
            queue_.pop_front();
            // Raised under the same lock as the pop, so WaitIdle can't see an empty queue and a
            // zero count while a job is in hand.
            ++busy_;
        }
        job();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --busy_;
            if (queue_.empty() && busy_ == 0) idleCv_.notify_all();
        }
    }
}

}  // namespace detail
}  // namespace engine
