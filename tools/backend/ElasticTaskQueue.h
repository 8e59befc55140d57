#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace backend {

// The HTTP server's workers. A keep-alive connection holds its worker for as long as it is open, so
// a fixed pool leaves every connection beyond its size unanswered: this one starts a worker whenever
// a connection arrives and none is idle, up to `max_workers`, and keeps it for the next one.
class ElasticTaskQueue : public httplib::TaskQueue {
public:
    explicit ElasticTaskQueue(std::size_t max_workers) : max_workers_(max_workers < 1 ? 1 : max_workers) {}
    ~ElasticTaskQueue() override { shutdown(); }

    void enqueue(std::function<void()> job) override;
    // Runs what is queued, then joins every worker.
    void shutdown() override;

private:
    void Work();

    const std::size_t max_workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace backend
