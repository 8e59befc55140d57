/*
 * Holds one process-wide clock and reads the time from it, falling back to the system clock while
 * none is set.
 */
#include "src/account/economy/SharedUtcClock.h"

#include <utility>

#include "src/account/economy/IUtcClock.h"

namespace mx {

namespace {
std::shared_ptr<const IUtcClock>& Held() {
    static std::shared_ptr<const IUtcClock> clock;
    return clock;
}
}  // namespace

// Passing null brings the system clock back.
void SharedUtcClock::Use(std::shared_ptr<const IUtcClock> clock) {
    Held() = std::move(clock);
}

std::int64_t SharedUtcClock::NowMilliseconds() {
    if (const auto& clock = Held()) return clock->NowMilliseconds();
    return SystemUtcClock().NowMilliseconds();
}

}  // namespace mx
