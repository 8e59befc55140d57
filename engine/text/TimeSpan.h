#pragma once

#include <chrono>
#include <cstdint>

namespace engine::text {

// A signed time interval in 100-nanosecond ticks, the resolution of the engine's dates and time
// spans. Durations of std::chrono convert to it directly.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

// The components of a time span as the engine reports them: each carries the sign of the span.
struct TimeSpanParts {
    std::int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;

    static TimeSpanParts Of(TimeSpan span);
};

inline TimeSpanParts TimeSpanParts::Of(TimeSpan span) {
    using namespace std::chrono;
    std::int64_t t = span.count();
    TimeSpanParts p;
    p.days = t / (TimeSpan::period::den * 86400LL);
    p.hours = static_cast<int>(t / (TimeSpan::period::den * 3600LL) % 24);
    p.minutes = static_cast<int>(t / (TimeSpan::period::den * 60LL) % 60);
    p.seconds = static_cast<int>(t / TimeSpan::period::den % 60);
    p.milliseconds = static_cast<int>(t / 10000 % 1000);
    return p;
}

// Seconds (fractional) to a span, rounded to the nearest tick; out-of-range values saturate.
TimeSpan TimeSpanFromSeconds(double seconds);
// The span in seconds, fractional.
double TotalSeconds(TimeSpan span);

}  // namespace engine::text
