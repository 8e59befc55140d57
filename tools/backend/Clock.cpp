/*
 * Reads a replaceable time source under a mutex; the function given to Set runs with that lock
 * held, so it must not call this Clock.
 */
#include "tools/backend/Clock.h"

#include <chrono>

namespace backend {

std::int64_t Clock::NowMs() const {
    {
        std::lock_guard lock(mutex_);
        if (now_) return now_();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::Set(std::function<std::int64_t()> now_ms) {
    std::lock_guard lock(mutex_);
    now_ = std::move(now_ms);
}

}  // namespace backend
