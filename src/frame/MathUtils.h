#pragma once

#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace mx {

// Dead zones, linear mapping and axis angles of rotations.
class MathUtils {
public:
    MathUtils() = delete;

    // 1 when value lies outside [-domain, domain], otherwise 0.
    static float InvertedBox(float domain, float value);
    // Values inside the dead zone become 0, others pass unchanged.
    static float DeadZone(float deadZone, float value);
    // Maps value from [a, b] onto [r, s], not clamped. a == b yields r (no division by zero).
    static float Map(float a, float b, float r, float s, float value);

    // Two unit vectors perpendicular to the normal and to each other.
    static std::pair<glm::vec3, glm::vec3> FindOrthonormals(const glm::vec3& normal);
    // Signed twist of q about the axis in radians, within [-pi/2, pi/2].
    static float FindQuaternionTwist(const glm::quat& q, const glm::vec3& axis);
    // Signed angle of q about the axis in radians, within [-pi, pi].
    static float FindQuaternionRotation(const glm::quat& q, const glm::vec3& axis);
};

}  // namespace mx
