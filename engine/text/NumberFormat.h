#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

// Number to text as the engine's invariant-culture formatter writes it; the game quotes these
// texts exactly (timers, scores, sizes), so their rules are fixed here.
//
// Default text (ToString): the shortest digits that read back to the same value; exponent form
// ("1E-05", "1.5E+20") when the decimal exponent is below -4 or the integer part is longer than
// max(digit count, 7) for float / 15 for double.
//
// Format strings: standard ones are a letter with an optional precision: D (integers, minimum
// digits), F (fixed, 2 decimals by default), N (fixed with "," groups), G (general, shortest by
// default), R (round trip), E (exponent, "1.234560E+003"), P (percent, "12.50 %"), X (hex,
// integers), C (currency, invariant sign). Anything else is a custom format with "0", "#", ".",
// "," (groups, or a thousands scale right before the point), "%", quoted literals, "\" escapes
// and up to three ";" sections (positive; negative; zero).
// Floats are first taken to 7 significant digits and doubles to 15, then rounded half away from
// zero to the format's decimals (so 2.675f in "0.00" is "2.68"). A result that rounds to zero has
// no minus sign. NaN and infinities print "NaN", "Infinity" and "-Infinity" in every format.
class NumberFormat {
public:
    static std::string ToString(float value);
    static std::string ToString(double value);

    static std::string Format(float value, std::string_view format);
    static std::string Format(double value, std::string_view format);

    template <std::integral T>
    static std::string ToString(T value) {
        if constexpr (std::same_as<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_signed_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else {
            return std::to_string(static_cast<unsigned long long>(value));
        }
    }

    template <std::integral T>
    static std::string Format(T value, std::string_view format) {
        if constexpr (std::is_signed_v<T>) {
            return FormatSigned(static_cast<std::int64_t>(value), format, static_cast<int>(sizeof(T)));
        } else {
            return FormatUnsigned(static_cast<std::uint64_t>(value), format, static_cast<int>(sizeof(T)));
        }
    }

private:
    static std::string FormatSigned(std::int64_t value, std::string_view format, int bytes);
    static std::string FormatUnsigned(std::uint64_t value, std::string_view format, int bytes);
};

}  // namespace engine::text
