#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace backend {

// Wall clock in UTC milliseconds, replaceable so tests can move through league weeks and token expiry.
class Clock {
public:
    std::int64_t NowMs() const;
    void Set(std::function<std::int64_t()> now_ms);  // empty restores the system clock

private:
    mutable std::mutex mutex_;
    std::function<std::int64_t()> now_;
};

}  // namespace backend
