#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine::text {

// A point in time in UTC at 100-nanosecond resolution. Stored and sent times are always UTC
// milliseconds since 1970-01-01 00:00:00, as 64-bit integers; no local time zone is ever applied.
using DateTime = std::chrono::sys_time<TimeSpan>;

// A date broken into its calendar fields (UTC).
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int tickOfMillisecond = 0;  // 0..9999, the 100 ns ticks below the millisecond
};

class UnixTime {
public:
    // Whole milliseconds since the epoch, fractions cut toward zero.
    static std::int64_t ToMilliseconds(DateTime date);
    // The epoch plus the milliseconds; nothing for a negative count.
    static std::optional<DateTime> FromMilliseconds(std::int64_t milliseconds);

    // The current UTC time; tests can pin it.
    static DateTime UtcNow();
    static std::int64_t NowMilliseconds() { return ToMilliseconds(UtcNow()); }
    static void SetNowForTesting(std::optional<DateTime> now);

    static CivilTime ToCivil(DateTime date);
    // Nothing when a field is out of range (month 13, February 30, hour 24...).
    static std::optional<DateTime> FromCivil(const CivilTime& civil);

    // Custom date formats: yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, f..fffffff, tt, "\"
    // escapes and quoted literals; other characters are copied. The default is the invariant
    // general pattern "MM/dd/yyyy HH:mm:ss"; "o" is the round-trip form
    // "yyyy-MM-ddTHH:mm:ss.fffffffZ".
    static std::string Format(DateTime date, std::string_view format = "MM/dd/yyyy HH:mm:ss");
    // ISO 8601 "yyyy-MM-ddTHH:mm:ss[.fraction][Z|+hh:mm|-hh:mm]" (a missing zone reads as UTC,
    // an offset is applied); nothing for other text.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
};

}  // namespace engine::text
