#pragma once

namespace engine::text {

// Rounding as the engine's maths library does it: ties go to the even neighbour ("banker's
// rounding"), independent of the floating-point environment's rounding mode.
class Rounding {
public:
    // Nearest integer, ties to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static double HalfEven(double value);
    // `digits` decimals (0..15), ties to even, computed in double precision: the value is scaled by
    // the power of ten, rounded, and scaled back. Magnitudes of 1e16 and above come back unchanged.
    static double HalfEven(double value, int digits);
    // Ties away from zero: 2.5 -> 3, -2.5 -> -3.
    static double HalfAwayFromZero(double value);
    static double HalfAwayFromZero(double value, int digits);
};

}  // namespace engine::text
