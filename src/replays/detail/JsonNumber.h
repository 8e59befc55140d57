/*
 * Turns the number at the start of a character range into an integer or a double and tells where
 * it ends. Scan reads short numbers in one pass and passes everything else to ScanAny, which
 * begins again at the first character and applies the full grammar. The kind stays Invalid unless
 * the token was read and its value fits. What comes after the token is for the caller to judge.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <system_error>

namespace mx::replay_detail {

// One JSON number token, strictly by the grammar. Replay texts are mostly short decimals, which
// are turned into the correctly rounded double directly (an exact mantissa below 2^53 over an
// exact power of ten is one correctly rounded division, the double from_chars gives); longer
// numbers and exponents go through from_chars.
struct JsonNumber {
    // The spelling decides the kind, not the value: "2" is an Integer, "2.0" and "2e0" are Floats.
    // Read only the field that matches the kind; after Invalid even end may have been set.
    enum class Kind { Invalid, Integer, Float };
    Kind kind = Kind::Invalid;
    std::int64_t integer = 0;
    double real = 0.0;
    const char* end = nullptr;  // just past the token

    static JsonNumber Scan(const char* p, const char* last) {
        // The common case first: up to 15 digits in all and no exponent, read in one pass.
        const char* q = p;
        const bool negative = q != last && *q == '-';
        if (negative) ++q;
        const char* whole = q;
        std::uint64_t mantissa = 0;
        while (q != last && IsDigit(*q)) mantissa = mantissa * 10 + static_cast<unsigned>(*q++ - '0');
        const auto wholeDigits = q - whole;
        // "0" alone passes, while "07" goes to ScanAny, which takes the 0 as the whole token and
        // leaves the 7 for the caller to trip over.
        if (wholeDigits > 0 && wholeDigits <= 15 && (*whole != '0' || wholeDigits == 1)) {
            // A point or an exponent must not end the token here, or "1e5" would be read as 1.
            if (q == last || (*q != '.' && *q != 'e' && *q != 'E')) {
                JsonNumber n;
                n.kind = Kind::Integer;
                n.integer = negative ? -static_cast<std::int64_t>(mantissa) : static_cast<std::int64_t>(mantissa);
                n.end = q;
                return n;
            }
            if (*q == '.') {
                const char* fraction = ++q;
                while (q != last && IsDigit(*q)) mantissa = mantissa * 10 + static_cast<unsigned>(*q++ - '0');
                const auto fractionDigits = q - fraction;
                if (fractionDigits > 0 && wholeDigits + fractionDigits <= 15 &&
                    (q == last || (*q != 'e' && *q != 'E'))) {
                    JsonNumber n;
                    // "-3.25" gives mantissa 325 and 2 fraction digits: 325 / 100 = 3.25, then
                    // negated.
                    const double value = static_cast<double>(mantissa) / kPowers[fractionDigits];
                    n.kind = Kind::Float;
                    n.real = negative ? -value : value;
                    n.end = q;
                    return n;
                }
            }
        }
        return ScanAny(p, last);
    }

    static JsonNumber ScanAny(const char* p, const char* last) {
        JsonNumber n;
        const char* const first = p;
        const bool negative = p != last && *p == '-';
        if (negative) ++p;
        std::uint64_t mantissa = 0;
        int digits = 0;  // significant digits seen
        if (p != last && *p == '0') {
            ++p;
        } else {
            const char* start = p;
            for (; p != last && IsDigit(*p); ++p) {
                // Nineteen decimal digits fit an unsigned 64-bit value. Later digits are only
                // counted, and the count then sends the number to from_chars.
                if (digits < 19) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
                ++digits;
            }
            // No digit at all, as in "-" or ".5", leaves the result Invalid.
            if (p == start) return n;
        }
        int fraction = 0;
        bool integer = true;
        if (p != last && *p == '.') {
            ++p;
            const char* start = p;
            for (; p != last && IsDigit(*p); ++p) {
                if (digits < 19) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
                // Zeros before the first significant digit of a fraction are not counted:
                // "0.00012" has 2 digits, mantissa 12 and fraction 5, which gives 12 / 1e5.
                if (digits > 0 || *p != '0') ++digits;
                ++fraction;
            }
            if (p == start) return n;
            integer = false;
        }
        bool exponent = false;
        if (p != last && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p != last && (*p == '+' || *p == '-')) ++p;
            const char* start = p;
            while (p != last && IsDigit(*p)) ++p;
            // An exponent needs at least one digit, so "1e" and "1e+" are Invalid.
            if (p == start) return n;
            integer = false;
            exponent = true;
        }
        n.end = p;
        if (integer) {
            // Any 18 digits fit a signed 64-bit integer. Longer ones are parsed again from the
            // sign on, so -9223372036854775808 is accepted and an overflow stays Invalid.
            if (digits <= 18) {
                const auto value = static_cast<std::int64_t>(mantissa);
                n.integer = negative ? -value : value;
            } else if (std::from_chars(first, p, n.integer).ec != std::errc()) {
                return n;
            }
            n.kind = Kind::Integer;
            return n;
        }
        // The fraction limit is the last index of kPowers. It is checked apart from the digit
        // count because leading zeros lengthen the fraction without adding digits.
        if (!exponent && digits <= 15 && fraction <= 22) {
            const double value = static_cast<double>(mantissa) / kPowers[fraction];
            n.real = negative ? -value : value;
        } else {
            const auto result = std::from_chars(first, p, n.real);
            // A value outside double's range, such as 1e400, is reported as an error and stays
            // Invalid.
            if (result.ec != std::errc() || result.ptr != p) return n;
        }
        n.kind = Kind::Float;
        return n;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Exact powers of ten as doubles.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
};
}  // namespace mx::replay_detail
