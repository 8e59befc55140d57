/*
 * Writes a time span as text, either in one of three standard layouts or by a custom pattern.
 * Format first has Split break the span into a sign and unsigned components, then hands them to
 * Standard or walks the pattern itself, one run of equal letters at a time. Only the standard
 * layouts write the minus sign; a custom pattern prints the magnitude alone.
 */
#include "engine/text/TimeSpanFormat.h"

#include <cstdint>

namespace engine::text {
namespace {

constexpr std::int64_t kPerSecond = 10000000;

struct Magnitude {
    bool negative = false;
    std::uint64_t days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    std::uint32_t fraction = 0;  // ticks within the second, 0..9999999
};

Magnitude Split(TimeSpan span) {
    Magnitude m;
    std::int64_t t = span.count();
    m.negative = t < 0;
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose positive
    // counterpart does not fit in a signed one.
    std::uint64_t u = m.negative ? 0 - static_cast<std::uint64_t>(t) : static_cast<std::uint64_t>(t);
    m.fraction = static_cast<std::uint32_t>(u % kPerSecond);
    std::uint64_t totalSeconds = u / kPerSecond;
    m.seconds = static_cast<int>(totalSeconds % 60);
    m.minutes = static_cast<int>(totalSeconds / 60 % 60);
    m.hours = static_cast<int>(totalSeconds / 3600 % 24);
    m.days = totalSeconds / 86400;
    return m;
}

std::string Padded(std::uint64_t value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

// Pads to seven places before cutting, so 50000 ticks become "0050000" and two digits give "00".
// Digits are cut off, not rounded: 9999999 ticks with two digits give "99".
std::string Fraction(std::uint32_t fraction, int digits, bool trim) {
    std::string s = Padded(fraction, 7).substr(0, static_cast<std::size_t>(digits));
    if (trim) {
        while (!s.empty() && s.back() == '0') s.pop_back();
    }
    return s;
}

// One day, one hour, one minute and 1.5 seconds give "1.01:01:01.5000000" for 'c', "1:1:01:01.5"
// for 'g' and "1:01:01:01.5000000" for 'G'. The first two leave out zero days and a zero fraction,
// the last keeps both.
std::string Standard(const Magnitude& m, char kind) {
    std::string out = m.negative ? "-" : "";
    if (kind == 'c') {
        if (m.days > 0) out += std::to_string(m.days) + ".";
        out += Padded(static_cast<std::uint64_t>(m.hours), 2) + ":" + Padded(static_cast<std::uint64_t>(m.minutes), 2) +
               ":" + Padded(static_cast<std::uint64_t>(m.seconds), 2);
        if (m.fraction != 0) out += "." + Padded(m.fraction, 7);
    } else if (kind == 'g') {
        if (m.days > 0) out += std::to_string(m.days) + ":";
        out += std::to_string(m.hours) + ":" + Padded(static_cast<std::uint64_t>(m.minutes), 2) + ":" +
               Padded(static_cast<std::uint64_t>(m.seconds), 2);
        if (m.fraction != 0) out += "." + Fraction(m.fraction, 7, true);
    } else {
        out += std::to_string(m.days) + ":" + Padded(static_cast<std::uint64_t>(m.hours), 2) + ":" +
               Padded(static_cast<std::uint64_t>(m.minutes), 2) + ":" +
               Padded(static_cast<std::uint64_t>(m.seconds), 2) + "." + Padded(m.fraction, 7);
    }
    return out;
}

}  // namespace

std::string TimeSpanFormat::Format(TimeSpan span, std::string_view format) {
    Magnitude m = Split(span);
    if (format.empty() || format == "c" || format == "t" || format == "T") return Standard(m, 'c');
    if (format == "g") return Standard(m, 'g');
    if (format == "G") return Standard(m, 'G');

    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Lets a pattern of one letter avoid the standard names: "%g" is not taken for "g".
        if (c == '%' && i + 1 < format.size()) continue;  // marks a lone specifier; nothing to print
        if (c == '\\') {
            if (i + 1 < format.size()) out += format[++i];
            continue;
        }
        if (c == '\'' || c == '"') {
            while (i + 1 < format.size() && format[i + 1] != c) out += format[++i];
            // Steps onto the closing quote, which the loop's own increment then passes.
            ++i;
            continue;
        }
        // The length of the run sets the width: "h" gives "5" where "hh" gives "05".
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'd':
                out += Padded(m.days, static_cast<int>(std::min<std::size_t>(run, 8)));
                break;
            case 'h':
                out += Padded(static_cast<std::uint64_t>(m.hours), run >= 2 ? 2 : 1);
                break;
            case 'm':
                out += Padded(static_cast<std::uint64_t>(m.minutes), run >= 2 ? 2 : 1);
                break;
            case 's':
                out += Padded(static_cast<std::uint64_t>(m.seconds), run >= 2 ? 2 : 1);
                break;
            case 'f':
                out += Fraction(m.fraction, static_cast<int>(std::min<std::size_t>(run, 7)), false);
                break;
            case 'F':
                // With no fraction this writes nothing, but a point before it in the pattern
                // stays, since it was already copied as a literal.
                out += Fraction(m.fraction, static_cast<int>(std::min<std::size_t>(run, 7)), true);
                break;
            default:
                out.append(run, c);
                break;
        }
        // The loop adds the last one itself.
        i += run - 1;
    }
    return out;
}

}  // namespace engine::text
