#pragma once
// Small vector helpers shared by the IK solvers. Every function returns a finite
// value for degenerate input (zero vectors, parallel axes) instead of NaN.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct IKMath {
    static constexpr float kEpsilon = 1e-6f;

    static bool IsFinite(const glm::vec3& v);
    static bool IsFinite(const glm::quat& q);
    // Normalized v, or fallback when v is (near) zero or not finite.
    static glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback);
    // Shortest rotation taking direction from onto direction to; identity when either is zero.
    static glm::quat FromTo(const glm::vec3& from, const glm::vec3& to);
    // Some unit vector perpendicular to v.
    static glm::vec3 AnyPerpendicular(const glm::vec3& v);
    // Rotation weighted between identity (0) and q (1).
    static glm::quat Weighted(const glm::quat& q, float weight);
    // Rotates direction from towards to by at most maxRadians.
    static glm::vec3 RotateTowards(const glm::vec3& from, const glm::vec3& to, float maxRadians);
    static float Clamp01(float v);
};

}  // namespace engine
