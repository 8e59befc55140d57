/*
 * Reads the system clock as whole milliseconds since the Unix epoch.
 */
#include <chrono>

#include "src/account/economy/IUtcClock.h"

namespace mx {

std::int64_t SystemUtcClock::NowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace mx
