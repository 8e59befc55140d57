#pragma once

#include <glm/vec3.hpp>

namespace mx {

// Approximate comparisons and the rounding used by the replay recorder.
class MathExtension {
public:
    MathExtension() = delete;

    static bool Approximately(float a, float b, float allowedDifference);
    // True when every axis is within the allowed difference.
    static bool Approximately(const glm::vec3& a, const glm::vec3& b, float allowedDifference);
    // False only when all three axes differ by more than the allowed difference.
    static bool ApproximatelyAND(const glm::vec3& a, const glm::vec3& b, float allowedDifference);
    // Rounds to the given number of decimals, half to even, in double precision.
    // Digits outside 0..15 are clamped (the rounding has no meaning beyond that).
    static float AfterDot(float value, int digits);
};

}  // namespace mx
