/*
 * Parses numbers without using the locale. Scan() applies the style flags and reduces the text to
 * a sign, a digit string and a power of ten. ToInteger() and ToReal() turn that form into a value,
 * so both accept the same decorations. Integers must be whole and in range, or nothing is
 * returned; reals beyond their range become infinity or zero, and reals also accept the words for
 * NaN and infinity.
 */
#include "engine/text/InvariantParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine::text {
namespace {

bool IsWhite(char c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr std::string_view kCurrency = "\u00a4";

// The parts of a number text once its decorations are stripped.
struct Parsed {
    bool negative = false;
    std::string digits;     // integer digits then fraction digits, leading zeros dropped
    int pointExponent = 0;  // value = digits x 10^pointExponent
};

// `at` may equal the length, giving an empty piece and false, but must not exceed it, or substr
// throws.
bool StartsWith(std::string_view s, std::size_t at, std::string_view what) {
    return s.substr(at, what.size()) == what;
}

// Moves `i` through the text in one pass and succeeds only if it ends exactly at the end. With the
// matching styles, "-1,234.50" gives negative, digits "123450" and pointExponent -2.
std::optional<Parsed> Scan(std::string_view s, NumberStyles styles) {
    Parsed out;
    std::size_t i = 0, n = s.size();
    // These flags are shared by the leading and trailing loops, so a number has at most one sign
    // and one currency symbol, whichever side they stand on.
    bool sign = false, paren = false, currency = false;
    auto skipWhite = [&](bool allowed) {
        if (allowed) {
            while (i < n && IsWhite(s[i])) ++i;
        }
    };
    skipWhite(HasStyle(styles, NumberStyles::AllowLeadingWhite));
    // Leading decorations in any order: sign, "(", currency symbol.
    for (;;) {
        if (!sign && HasStyle(styles, NumberStyles::AllowLeadingSign) && i < n && (s[i] == '-' || s[i] == '+')) {
            sign = true;
            out.negative = s[i] == '-';
            ++i;
            continue;
        }
        if (!sign && !paren && HasStyle(styles, NumberStyles::AllowParentheses) && i < n && s[i] == '(') {
            paren = true;
            // A parenthesis counts as the sign, so "(-5)" is refused.
            sign = true;
            out.negative = true;
            ++i;
            continue;
        }
        if (!currency && HasStyle(styles, NumberStyles::AllowCurrencySymbol) && StartsWith(s, i, kCurrency)) {
            currency = true;
            i += kCurrency.size();
            continue;
        }
        break;
    }
    bool anyDigit = false, point = false;
    int fractionDigits = 0;
    std::string raw;
    while (i < n) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            raw += c;
            if (point) ++fractionDigits;
            ++i;
        } else if (c == '.' && !point && HasStyle(styles, NumberStyles::AllowDecimalPoint)) {
            point = true;
            ++i;
        } else if (c == ',' && !point && anyDigit && HasStyle(styles, NumberStyles::AllowThousands)) {
            // Group sizes are not checked: "1,2,3" reads as 123. A comma before the first digit or
            // after the point ends the number instead.
            ++i;
        } else {
            break;
        }
    }
    // Rejects text such as "-" or "." that has decorations but no digit.
    if (!anyDigit) return std::nullopt;
    long long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E') && HasStyle(styles, NumberStyles::AllowExponent)) {
        // A separate position is used so that `i` moves only when exponent digits follow. In "5e"
        // it stays on the "e", and the end check below then refuses the text.
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < n && s[j] >= '0' && s[j] <= '9') {
            while (j < n && s[j] >= '0' && s[j] <= '9') {
                // Growth stops at six digits, at most 999999, so a long exponent cannot overflow;
                // the remaining digits are still consumed.
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    // Trailing decorations.
    for (;;) {
        if (!sign && HasStyle(styles, NumberStyles::AllowTrailingSign) && i < n && (s[i] == '-' || s[i] == '+')) {
            sign = true;
            out.negative = s[i] == '-';
            ++i;
            continue;
        }
        if (paren && i < n && s[i] == ')') {
            // Clearing the flag marks the parenthesis as closed; if it is still set after the
            // loop, the text is refused.
            paren = false;
            ++i;
            continue;
        }
        if (!currency && HasStyle(styles, NumberStyles::AllowCurrencySymbol) && StartsWith(s, i, kCurrency)) {
            currency = true;
            i += kCurrency.size();
            continue;
        }
        break;
    }
    if (paren) return std::nullopt;
    skipWhite(HasStyle(styles, NumberStyles::AllowTrailingWhite));
    if (i != n) return std::nullopt;

    std::size_t firstNonZero = raw.find_first_not_of('0');
    // An empty digit string stands for zero, and both converters test for it.
    out.digits = firstNonZero == std::string::npos ? std::string() : raw.substr(firstNonZero);
    // For "12.5e3" the digits are "125" and the exponent is 3 - 1 = 2, so the value is 125 x 10^2
    // = 12500.
    out.pointExponent = static_cast<int>(exponent - fractionDigits);
    return out;
}

template <class Int>
std::optional<Int> ToInteger(std::string_view text, NumberStyles styles) {
    auto parsed = Scan(text, styles);
    if (!parsed) return std::nullopt;
    std::string digits = parsed->digits;
    int e = parsed->pointExponent;
    // Drop fraction digits, which must all be zero.
    while (e < 0 && !digits.empty()) {
        // "2.00" loses both zeros and becomes 2, while "1.50" loses one and then stops at the 5
        // with nothing.
        if (digits.back() != '0') return std::nullopt;
        digits.pop_back();
        ++e;
    }
    // Zero has to leave before `e` is used as a count: it may still be negative here, or very
    // large as in "0e99999".
    if (digits.empty()) return Int{0};
    // The largest 64-bit unsigned value has 20 digits. The limit also keeps "1e99999" from
    // appending a huge run of zeros; 20-digit values that are still too large are caught by
    // from_chars.
    if (static_cast<std::size_t>(e) + digits.size() > 20) return std::nullopt;
    digits.append(static_cast<std::size_t>(e), '0');
    unsigned long long magnitude = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (r.ec != std::errc()) return std::nullopt;
    using Limits = std::numeric_limits<Int>;
    unsigned long long maxPositive = static_cast<unsigned long long>(Limits::max());
    if (parsed->negative) {
        // The negative range reaches one further: for 32 bits, 2147483648 is accepted here but
        // refused as a positive value.
        if (magnitude > maxPositive + 1ULL) return std::nullopt;
        // Negating in unsigned arithmetic wraps harmlessly, where negating the minimum as a signed
        // value would overflow.
        return static_cast<Int>(0 - magnitude);
    }
    if (magnitude > maxPositive) return std::nullopt;
    return static_cast<Int>(magnitude);
}

std::optional<double> SpecialValue(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
            if (x != y) return false;
        }
        return true;
    };
    // Reached only after Scan() has refused the text, so ordinary numbers never pay for these
    // comparisons.
    if (equalsNoCase(text, "nan")) return std::numeric_limits<double>::quiet_NaN();
    if (equalsNoCase(text, "infinity") || equalsNoCase(text, "+infinity"))
        return std::numeric_limits<double>::infinity();
    if (equalsNoCase(text, "-infinity")) return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

template <class F>
std::optional<F> ToReal(std::string_view text, NumberStyles styles) {
    auto parsed = Scan(text, styles);
    if (!parsed) {
        auto special = SpecialValue(text);
        if (special) return static_cast<F>(*special);
        return std::nullopt;
    }
    // Keeps the sign of zero, so "-0" gives negative zero.
    F zero = parsed->negative ? -F(0) : F(0);
    if (parsed->digits.empty()) return zero;
    // Rebuilding the text, as in "125e-2" for 1.25, lets from_chars round once, where scaling by a
    // power of ten could add a second rounding error.
    std::string decimal = parsed->digits;
    decimal += 'e';
    decimal += std::to_string(parsed->pointExponent);
    F value{};
    auto r = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Magnitude order decides: above the type's range is infinity, below is zero.
        long long order = static_cast<long long>(parsed->digits.size()) + parsed->pointExponent;
        // from_chars leaves `value` untouched when out of range, so it is set here. "1e400" has
        // order 1 + 400 and becomes infinity; "1e-400" has order -399 and becomes zero.
        value = order > 0 ? std::numeric_limits<F>::infinity() : F(0);
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    // The digits carry no sign, so it is applied here, to infinity and an underflowed zero as
    // well.
    return parsed->negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> InvariantParse::Int32(std::string_view text, NumberStyles styles) {
    return ToInteger<std::int32_t>(text, styles);
}
std::optional<std::int64_t> InvariantParse::Int64(std::string_view text, NumberStyles styles) {
    return ToInteger<std::int64_t>(text, styles);
}
std::optional<double> InvariantParse::Double(std::string_view text, NumberStyles styles) {
    return ToReal<double>(text, styles);
}
std::optional<float> InvariantParse::Float(std::string_view text, NumberStyles styles) {
    // Converts straight to float, since going through double would round twice.
    return ToReal<float>(text, styles);
}

}  // namespace engine::text
