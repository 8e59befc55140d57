/*
 * Turns floating-point and integer values into a sign, a digit string and a power-of-ten scale.
 * Floating values are printed in scientific form and read back by FromScientific, while integers
 * pass through Unsigned. Trim restores the no-trailing-zeros rule after digits are built or
 * rounded.
 */
#include "engine/text/detail/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::text::detail {
namespace {

// Parses "d.ddde[+-]xx" as printed by to_chars or printf.
DecimalDigits FromScientific(const char* begin, const char* end, bool negative) {
    DecimalDigits d;
    d.negative = negative;
    int exponent = 0;
    for (const char* p = begin; p < end; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.digits += *p;
        } else if (*p == 'e' || *p == 'E') {
            // from_chars accepts a minus sign but no plus, so a plus is stepped over.
            std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
            break;
        }
    }
    // The printed point follows the first digit but scale counts from before it: 1.25e+02 gives
    // "125" with scale 3.
    d.scale = exponent + 1;
    // Leading zeros only appear for zero itself.
    std::size_t firstNonZero = d.digits.find_first_not_of('0');
    // Infinity and NaN print without digits and so end here as well. The sign is kept, so -0.0
    // stays negative.
    if (firstNonZero == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return d;
    }
    d.digits.erase(0, firstNonZero);
    d.scale -= static_cast<int>(firstNonZero);
    d.Trim();
    return d;
}

template <class F>
DecimalDigits ShortestOf(F value) {
    char buffer[64];
    bool negative = std::signbit(value);
    F magnitude = std::fabs(value);
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    return FromScientific(buffer, result.ptr, negative);
}

}  // namespace

DecimalDigits DecimalDigits::Shortest(float value) {
    return ShortestOf(value);
}
DecimalDigits DecimalDigits::Shortest(double value) {
    return ShortestOf(value);
}

DecimalDigits DecimalDigits::Significant(double value, int count) {
    if (count < 1) count = 1;
    if (count > 40) count = 40;
    char buffer[96];
    // One digit stands before the point, hence the precision of count - 1. The clamp to 40 keeps
    // the text within the buffer.
    int n = std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, std::fabs(value));
    if (n < 0) n = 0;
    return FromScientific(buffer, buffer + n, std::signbit(value));
}

DecimalDigits DecimalDigits::Unsigned(std::uint64_t value) {
    DecimalDigits d;
    if (value == 0) return d;
    d.digits = std::to_string(value);
    // Taken before Trim, since trailing zeros count towards the scale: 1200 becomes "12" with
    // scale 4.
    d.scale = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

DecimalDigits DecimalDigits::Integer(std::int64_t value) {
    // Negating after the cast to unsigned also handles the smallest int64, whose magnitude does
    // not fit the signed type.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    DecimalDigits d = Unsigned(magnitude);
    d.negative = value < 0;
    return d;
}

void DecimalDigits::Trim() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) scale = 0;
}

void DecimalDigits::RoundAt(int keep) {
    if (keep < 0 || static_cast<std::size_t>(keep) >= digits.size()) {
        if (keep < 0) {
            digits.clear();
            scale = 0;
        }
        return;
    }
    // keep may be 0: "7" with scale 0 then rounds to "1" with scale 1, that is 0.7 to 1.
    bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        // A carry turns nines into trailing zeros, so they are dropped: "1996" kept to 3 becomes
        // "2". If all were nines, the number gains a place.
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits.pop_back();
            --i;
        }
        if (i < 0) {
            digits.assign(1, '1');  // one char, not a C string: GCC 12 misreads the copy as overlapping
            ++scale;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    Trim();
}

}  // namespace engine::text::detail
