/*
 * Converts between seconds held as a double and 100-nanosecond ticks.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine::text {

TimeSpan TimeSpanFromSeconds(double seconds) {
    if (std::isnan(seconds)) return TimeSpan::zero();
    double ticks = seconds * 1e7;
    // Slightly below the 64-bit limit of about 9.223e18, so llround never gets a value it cannot
    // represent.
    constexpr double kMax = 9.2e18;
    if (ticks >= kMax) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (ticks <= -kMax) return TimeSpan(std::numeric_limits<std::int64_t>::min());
    return TimeSpan(std::llround(ticks));
}

double TotalSeconds(TimeSpan span) {
    return static_cast<double>(span.count()) / 1e7;
}

}  // namespace engine::text
