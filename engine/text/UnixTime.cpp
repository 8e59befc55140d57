/*
 * Converts 100 ns time points to and from milliseconds, calendar fields and text. Format splits
 * its date through ToCivil, and ParseIso8601 builds its result through FromCivil, so the range
 * checks on calendar fields sit in one place. The only shared state is the pinned clock value,
 * read and written under its mutex; while it is empty, UtcNow reads the system clock.
 */
#include "engine/text/UnixTime.h"

#include <mutex>

namespace engine::text {
namespace {

using namespace std::chrono;

std::mutex g_nowMutex;
std::optional<DateTime> g_pinnedNow;

// The width counts digits only, since the sign goes on after padding: -5 at width 2 gives "-05".
// Longer numbers are not cut.
std::string Padded(long long v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// Accepts exactly `count` ASCII digits, so signs and spaces fail. On failure `out` may hold a
// partial value, so the result must be checked before it is used.
bool Digits(std::string_view s, std::size_t at, std::size_t count, int& out) {
    if (at + count > s.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::int64_t UnixTime::ToMilliseconds(DateTime date) {
    return duration_cast<milliseconds>(date.time_since_epoch()).count();
}

std::optional<DateTime> UnixTime::FromMilliseconds(std::int64_t ms) {
    if (ms < 0) return std::nullopt;
    // Past year 9999 the engine's dates end; stay well inside the tick range too.
    constexpr std::int64_t kMaxMs = 253402300799999LL;  // 9999-12-31 23:59:59.999
    // Checked before the cast, which multiplies by 10,000 and would overflow 64 bits for large
    // counts.
    if (ms > kMaxMs) return std::nullopt;
    return DateTime(duration_cast<TimeSpan>(milliseconds(ms)));
}

DateTime UnixTime::UtcNow() {
    {
        // The value is copied out under the lock, and the inner scope frees the lock before the
        // system clock is read.
        std::lock_guard lock(g_nowMutex);
        if (g_pinnedNow) return *g_pinnedNow;
    }
    return time_point_cast<TimeSpan>(system_clock::now());
}

void UnixTime::SetNowForTesting(std::optional<DateTime> now) {
    std::lock_guard lock(g_nowMutex);
    g_pinnedNow = now;
}

CivilTime UnixTime::ToCivil(DateTime date) {
    // floor rather than a truncating cast keeps `within` non-negative before 1970: one tick before
    // the epoch is 1969-12-31 23:59:59.9999999.
    auto dayPoint = floor<days>(date);
    year_month_day ymd{dayPoint};
    TimeSpan within = date - dayPoint;
    std::int64_t t = within.count();
    CivilTime c;
    c.year = static_cast<int>(ymd.year());
    c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // Each field divides by its size in ticks, then drops the larger units. For t = 452967890123:
    // hour 12, minute 34, second 56, millisecond 789, tick 123.
    c.hour = static_cast<int>(t / 36000000000LL);
    c.minute = static_cast<int>(t / 600000000LL % 60);
    c.second = static_cast<int>(t / 10000000LL % 60);
    c.millisecond = static_cast<int>(t / 10000 % 1000);
    c.tickOfMillisecond = static_cast<int>(t % 10000);
    return c;
}

std::optional<DateTime> UnixTime::FromCivil(const CivilTime& c) {
    // These checks also come before the unsigned casts below. Days up to 31 pass here for every
    // month.
    if (c.year < 1 || c.year > 9999 || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 ||
        c.second > 59 || c.millisecond < 0 || c.millisecond > 999 || c.tickOfMillisecond < 0 ||
        c.tickOfMillisecond > 9999 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31) {
        return std::nullopt;
    }
    year_month_day ymd{year{c.year}, month{static_cast<unsigned>(c.month)}, day{static_cast<unsigned>(c.day)}};
    // Catches days the month lacks, such as April 31, or February 29 outside leap years.
    if (!ymd.ok()) return std::nullopt;
    DateTime base = time_point_cast<TimeSpan>(sys_days{ymd});
    return base + hours(c.hour) + minutes(c.minute) + seconds(c.second) + milliseconds(c.millisecond) +
           TimeSpan(c.tickOfMillisecond);
}

std::string UnixTime::Format(DateTime date, std::string_view format) {
    if (format == "o" || format == "O") format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff'Z'";
    CivilTime c = ToCivil(date);
    // All seven fraction digits as one number: 789 ms and 123 ticks give 7890123.
    std::int64_t fraction = static_cast<std::int64_t>(c.millisecond) * 10000 + c.tickOfMillisecond;
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        if (ch == '\\') {
            // The escaped character is copied whatever it is; a lone backslash at the end prints
            // nothing.
            if (i + 1 < format.size()) out += format[++i];
            continue;
        }
        // Copies up to the matching quote, then steps onto it so that the loop's increment passes
        // it. An unclosed quote copies the rest, and a backslash in here is plain text.
        if (ch == '\'' || ch == '"') {
            while (i + 1 < format.size() && format[i + 1] != ch) out += format[++i];
            ++i;
            continue;
        }
        // Only skips itself; the next character is then read as usual. A "%" in last place falls
        // through and is printed.
        if (ch == '%' && i + 1 < format.size()) continue;
        // A run of one repeated character forms a single specifier, and its length picks the
        // width.
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        int w = static_cast<int>(run);
        switch (ch) {
            case 'y':
                out += run <= 2 ? Padded(c.year % 100, w) : Padded(c.year, w);
                break;
            case 'M':
                // Longer runs still print a number padded to two digits, so "MMM" gives "03" for
                // March.
                out += Padded(c.month, std::min(w, 2));
                break;
            case 'd':
                out += Padded(c.day, std::min(w, 2));
                break;
            case 'H':
                out += Padded(c.hour, std::min(w, 2));
                break;
            case 'h':
                // Hours 0 and 12 both print as 12, and 13 prints as 1.
                out += Padded(c.hour % 12 == 0 ? 12 : c.hour % 12, std::min(w, 2));
                break;
            case 'm':
                out += Padded(c.minute, std::min(w, 2));
                break;
            case 's':
                out += Padded(c.second, std::min(w, 2));
                break;
            case 'f':
                // Padding to seven comes before the cut, so leading zeros survive and nothing
                // rounds: 5 ms is "0050000", and "fff" prints "005".
                out += Padded(fraction, 7).substr(0, std::min<std::size_t>(run, 7));
                break;
            case 't':
                out += run >= 2 ? (c.hour < 12 ? "AM" : "PM") : (c.hour < 12 ? "A" : "P");
                break;
            default:
                out.append(run, ch);
                break;
        }
        // One less than the run, because the loop adds the last step itself.
        i += run - 1;
    }
    return out;
}

std::optional<DateTime> UnixTime::ParseIso8601(std::string_view s) {
    CivilTime c;
    // The length test must come first, as the separator tests index up to s[16].
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ') || s[13] != ':' || s[16] != ':') {
        return std::nullopt;
    }
    if (!Digits(s, 0, 4, c.year) || !Digits(s, 5, 2, c.month) || !Digits(s, 8, 2, c.day) || !Digits(s, 11, 2, c.hour) ||
        !Digits(s, 14, 2, c.minute) || !Digits(s, 17, 2, c.second)) {
        return std::nullopt;
    }
    std::size_t i = 19;
    std::int64_t fractionTicks = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        int count = 0;
        std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // Digits past the seventh are consumed but ignored, so the fraction is cut, not
            // rounded.
            if (count < 7) {
                fractionTicks = fractionTicks * 10 + (s[i] - '0');
                ++count;
            }
            ++i;
        }
        if (i == start) return std::nullopt;
        // Scales short fractions up to ticks: ".5" reads as 5 and becomes 5000000.
        for (; count < 7; ++count) fractionTicks *= 10;
    }
    std::int64_t offsetMinutes = 0;
    if (i < s.size()) {
        if (s[i] == 'Z' && i + 1 == s.size()) {
            ++i;
        } else if ((s[i] == '+' || s[i] == '-') && s.size() == i + 6 && s[i + 3] == ':') {
            int oh = 0, om = 0;
            // The sign was matched above and the text has exactly six characters left, as in
            // "+02:00".
            if (!Digits(s, i + 1, 2, oh) || !Digits(s, i + 4, 2, om) || oh > 23 || om > 59) return std::nullopt;
            offsetMinutes = (oh * 60 + om) * (s[i] == '-' ? -1 : 1);
            i = s.size();
        } else {
            return std::nullopt;
        }
    }
    auto base = FromCivil(c);
    if (!base) return std::nullopt;
    // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00. The fraction is added here
    // because c keeps its millisecond and tick fields at zero.
    return *base + TimeSpan(fractionTicks) - minutes(offsetMinutes);
}

}  // namespace engine::text
