#include "src/frame/InvariantNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace mx {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number as a sign, a run of significant digits and a power of ten: value = digits * 10^exp10.
struct Scanned {
    bool negative = false;
    std::string digits;  // leading zeros stripped; may be empty for zero
    long long exp10 = 0;
};

std::optional<Scanned> Scan(std::string_view s, const InvariantNumber::Styles& st) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto skipWhite = [&] {
        while (i < n && IsWhite(s[i])) ++i;
    };
    Scanned out;
    bool signSeen = false;
    bool paren = false;

    skipWhite();
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        out.negative = s[i] == '-';
        signSeen = true;
        ++i;
    } else if (st.parentheses && i < n && s[i] == '(') {
        paren = true;
        out.negative = true;
        ++i;
    }

    bool anyDigit = false;
    // Integer part, with thousands separators allowed once a digit has been read.
    while (i < n) {
        const char c = s[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (!(out.digits.empty() && c == '0')) out.digits.push_back(c);
            ++i;
        } else if (st.thousands && c == ',' && anyDigit) {
            ++i;
        } else {
            break;
        }
    }
    if (st.decimalPoint && i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i])) {
            anyDigit = true;
            if (out.digits.empty() && s[i] == '0') {
                --out.exp10;  // leading zeros of the fraction only move the scale
            } else {
                out.digits.push_back(s[i]);
                --out.exp10;
            }
            ++i;
        }
    }
    if (!anyDigit) return std::nullopt;

    if (st.exponent && i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j >= n || !IsDigit(s[j])) return std::nullopt;
        long long e = 0;
        while (j < n && IsDigit(s[j])) {
            if (e < 100000) e = e * 10 + (s[j] - '0');
            ++j;
        }
        out.exp10 += expNegative ? -e : e;
        i = j;
    }

    if (paren) {
        if (i >= n || s[i] != ')') return std::nullopt;
        ++i;
    } else if (st.trailingSign && !signSeen && i < n && (s[i] == '+' || s[i] == '-')) {
        out.negative = s[i] == '-';
        ++i;
    }
    skipWhite();
    if (i != n) return std::nullopt;
    return out;
}

std::optional<double> ToDouble(const Scanned& sc) {
    if (sc.digits.empty()) return sc.negative ? -0.0 : 0.0;
    std::string text = sc.digits + "e" + std::to_string(sc.exp10);
    double value = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::invalid_argument) return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        // Too small reads as zero, too large as infinity; callers decide what infinity means.
        value = (sc.exp10 < 0) ? 0.0 : HUGE_VAL;
    }
    return sc.negative ? -value : value;
}

}  // namespace

std::optional<float> InvariantNumber::ParseDecimalAsFloat(std::string_view text, Styles styles) {
    const auto sc = Scan(text, styles);
    if (!sc) return std::nullopt;
    const auto value = ToDouble(*sc);
    if (!value) return std::nullopt;
    // The 96-bit decimal overflows near 7.92e28; smaller than its last place (1e-28) rounds to zero.
    if (!std::isfinite(*value) || std::fabs(*value) >= 79228162514264337593543950335.0) return std::nullopt;
    if (std::fabs(*value) < 0.5e-28) return 0.0f;
    return static_cast<float>(*value);
}

std::optional<float> InvariantNumber::ParseFloat(std::string_view text, Styles styles) {
    const auto sc = Scan(text, styles);
    if (!sc) return std::nullopt;
    const auto value = ToDouble(*sc);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int> InvariantNumber::ParseInt(std::string_view text, Styles styles) {
    const auto sc = Scan(text, styles);
    if (!sc) return std::nullopt;
    // Split the significant digits at the decimal point; any non-zero digit after it fails.
    const long long len = static_cast<long long>(sc->digits.size());
    const long long intLen = len + sc->exp10;  // number of digits before the point
    for (long long k = std::max(0LL, intLen); k < len; ++k) {
        if (sc->digits[static_cast<std::size_t>(k)] != '0') return std::nullopt;
    }
    if (intLen <= 0) return 0;
    if (intLen > 10) return std::nullopt;
    std::int64_t value = 0;
    for (long long k = 0; k < intLen; ++k) {
        const char d = k < len ? sc->digits[static_cast<std::size_t>(k)] : '0';
        value = value * 10 + (d - '0');
    }
    if (sc->negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace mx
