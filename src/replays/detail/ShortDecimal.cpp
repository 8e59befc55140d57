#include "src/replays/detail/ShortDecimal.h"

#include <cstdint>
#include <cstring>

namespace mx::replay_detail {

std::size_t ShortDecimal(float value, char* out) {
    static constexpr double kPow[5] = {1, 10, 100, 1000, 10000};
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 31) != 0;
    bits &= 0x7FFFFFFFu;
    float magnitude = 0, below = 0, above = 0;
    const std::uint32_t down = bits - 1, up = bits + 1;
    std::memcpy(&magnitude, &bits, sizeof bits);
    if (!(magnitude >= 1e-3f && magnitude < 1e6f)) return 0;
    std::memcpy(&below, &down, sizeof down);
    std::memcpy(&above, &up, sizeof up);
    const double x = magnitude;
    // A text strictly between the halfway points to the neighbouring floats reads back as this one
    // (each halfway point has 25 significant bits, exact in a double).
    const double lo = (x + below) / 2, hi = (x + above) / 2;
    for (int d = 0; d <= 4; ++d) {
        // Exact: at most 25 bits times at most 14.
        const double scaled = x * kPow[d], sLo = lo * kPow[d], sHi = hi * kPow[d];
        const auto floor = static_cast<std::int64_t>(scaled);
        const double c0 = static_cast<double>(floor), c1 = c0 + 1;
        // Reading back a text right on a halfway point depends on ties to even: to_chars decides.
        if (c0 == sLo || c1 == sHi) return 0;
        const bool fits0 = c0 > sLo, fits1 = c1 < sHi;  // c0 <= scaled < sHi, c1 > scaled > sLo
        if (!fits0 && !fits1) continue;
        std::int64_t n = floor;
        if (fits0 && fits1) {
            // Both read back: the nearer one is the text.
            const double d0 = scaled - c0, d1 = c1 - scaled;
            if (d0 == d1) return 0;
            if (d1 < d0) n = floor + 1;
        } else if (fits1) {
            n = floor + 1;
        }
        char digits[24];
        char* const end = digits + sizeof digits;
        char* p = end;
        for (int k = 0; k < d; ++k) {
            *--p = static_cast<char>('0' + n % 10);
            n /= 10;
        }
        if (d > 0) *--p = '.';
        do {
            *--p = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        if (negative) *--p = '-';
        const auto length = static_cast<std::size_t>(end - p);
        std::memcpy(out, p, length);
        return length;
    }
    return 0;
}

}  // namespace mx::replay_detail
