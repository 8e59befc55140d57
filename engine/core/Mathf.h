/*
 * Declares a stateless set of static float and int helpers. Thin wrappers over the standard math
 * functions are inline here, while interpolation, wrapping and damping are defined in Mathf.cpp.
 * Functions with Angle in their name work in degrees, but the trigonometric wrappers use radians,
 * so callers convert with Deg2Rad and Rad2Deg.
 */
#pragma once
// Scalar math helpers with the engine's rules (angles in degrees, wrap at 360).
#include <cmath>
#include <limits>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float, not the spacing of floats near 1: adding it to 1 changes
    // nothing. Use Approximately for a usable tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float v, float min, float max);
    static int Clamp(int v, int min, int max);
    static float Clamp01(float v);
    static float Lerp(float a, float b, float t);  // t clamped to 0..1
    // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    static float LerpUnclamped(float a, float b, float t);
    static float LerpAngle(float a, float b, float t);
    static float InverseLerp(float a, float b, float v);  // 0 when a == b
    // Never passes the target for a maxDelta of 0 or more; a negative one moves away from it.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float DeltaAngle(float current, float target);  // shortest difference, -180..180
    static float Repeat(float t, float length);
    // Runs up to length and back down: with length 3, t = 4 gives 2.
    static float PingPong(float t, float length);
    // Clamps t, then eases in and out with zero slope at both ends: from 0 to 1, t = 0.25 gives
    // 0.15625.
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring; deltaTime < 0 reads Time::deltaTime().
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity, float deltaTime = -1.0f);
    // Keep one currentVelocity per damped value and pass it back unchanged on the next call.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity, float deltaTime = -1.0f);
    static bool Approximately(float a, float b);  // relative tolerance 1e-6, absolute floor 8 * epsilon
    static float Sign(float f);                   // 1 for f >= 0, else -1
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    // With a NaN on either side the comparison fails and b is returned, so argument order matters;
    // Max does the same.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    // Takes radians: Sin(90 * Deg2Rad) is 1.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    // y comes first and the result is in radians: Atan2(1, 1) * Rad2Deg is 45.
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static float Round(float f);  // halves go to the even neighbour
    // The cast alone would truncate towards zero: -0.5 must give -1, not 0. The result has to fit
    // an int.
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static int RoundToInt(float f) { return static_cast<int>(Round(f)); }
    // v & (v - 1) clears the lowest set bit, so only a single-bit value leaves 0: 8 & 7 is 0, 6 &
    // 5 is 4.
    static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int ClosestPowerOfTwo(int v);
};

}  // namespace engine
