/*
 * Rounds doubles to whole numbers or to a number of decimals, the latter by scaling with a power
 * of ten, rounding and scaling back.
 */
#include "engine/text/Rounding.h"

#include <cmath>

namespace engine::text {
namespace {

constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Clamps the count, keeping the index inside the table.
double Power(int digits) {
    if (digits < 0) digits = 0;
    if (digits > 15) digits = 15;
    return kPowers[digits];
}

}  // namespace

double Rounding::HalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double down = std::floor(value);
    double diff = value - down;
    if (diff > 0.5) return down + 1.0;
    if (diff < 0.5) return down;
    // Exactly halfway: -2.5 has floor -3, which is odd, so the result is -2.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

double Rounding::HalfEven(double value, int digits) {
    // Doubles this large have no fraction left to round.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    double p = Power(digits);
    return HalfEven(value * p) / p;
}

double Rounding::HalfAwayFromZero(double value) {
    if (!std::isfinite(value)) return value;
    return std::round(value);
}

double Rounding::HalfAwayFromZero(double value, int digits) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    double p = Power(digits);
    return std::round(value * p) / p;
}

}  // namespace engine::text
