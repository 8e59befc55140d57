#pragma once

#include <cstdint>
#include <string>

namespace engine::text::detail {

// A decimal number as a digit string: value = 0.d1 d2 d3 ... x 10^scale. `digits` has no leading
// zeros and no trailing zeros; zero is the empty string. This is the shared ground of every
// formatter here, so all of them round and lay out numbers the same way.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }

    // The fewest digits that read back to the same value.
    static DecimalDigits Shortest(float value);
    static DecimalDigits Shortest(double value);
    // `count` significant digits, correctly rounded from the exact binary value.
    static DecimalDigits Significant(double value, int count);
    static DecimalDigits Integer(std::int64_t value);
    static DecimalDigits Unsigned(std::uint64_t value);

    // Keeps the first `keep` digits (counted from the first digit; may be <= 0), rounding half away
    // from zero on the next digit, as the engine's text formatter does.
    void RoundAt(int keep);
    void Trim();
};

}  // namespace engine::text::detail
