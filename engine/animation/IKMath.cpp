/*
 * Vector and rotation helpers that replace undefined directions with a fallback or the identity.
 * FromTo, AnyPerpendicular and RotateTowards build on SafeNormalize, and RotateTowards limits a
 * full FromTo turn through Weighted.
 */
#include "engine/animation/IKMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool IKMath::IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IKMath::IsFinite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

float IKMath::Clamp01(float v) {
    // Infinity gives 0 as well, not 1, so a broken weight switches its effect off.
    if (!std::isfinite(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

glm::vec3 IKMath::SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    if (!IsFinite(v)) return fallback;
    const float len = glm::length(v);
    if (len < kEpsilon) return fallback;
    return v / len;
}

glm::vec3 IKMath::AnyPerpendicular(const glm::vec3& v) {
    const glm::vec3 n = SafeNormalize(v, glm::vec3(0, 0, 1));
    // Picks an axis well away from n, since a parallel one would make the cross product zero. For
    // n = (1, 0, 0) the y axis is used and the result is (0, 0, 1).
    const glm::vec3 axis = std::fabs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(n, axis));
}

glm::quat IKMath::FromTo(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 zero(0.0f);
    const glm::vec3 a = SafeNormalize(from, zero);
    const glm::vec3 b = SafeNormalize(to, zero);
    // SafeNormalize hands back zero only for unusable input, so zero marks a missing direction.
    if (a == zero || b == zero) return glm::quat(1, 0, 0, 0);
    const float d = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    if (d > 1.0f - 1e-7f) return glm::quat(1, 0, 0, 0);
    // Opposite directions have no unique turning axis and their cross product vanishes, so any
    // perpendicular serves for the half turn.
    if (d < -1.0f + 1e-7f) {
        return glm::angleAxis(glm::pi<float>(), AnyPerpendicular(a));
    }
    const glm::vec3 axis = glm::normalize(glm::cross(a, b));
    return glm::angleAxis(std::acos(d), axis);
}

glm::quat IKMath::Weighted(const glm::quat& q, float weight) {
    const float w = Clamp01(weight);
    if (!IsFinite(q)) return glm::quat(1, 0, 0, 0);
    if (w <= 0.0f) return glm::quat(1, 0, 0, 0);
    if (w >= 1.0f) return q;
    return glm::normalize(glm::slerp(glm::quat(1, 0, 0, 0), q, w));
}

glm::vec3 IKMath::RotateTowards(const glm::vec3& from, const glm::vec3& to, float maxRadians) {
    const glm::vec3 a = SafeNormalize(from, glm::vec3(0, 0, 1));
    // An unusable to becomes a, which makes the angle 0 and returns the starting direction.
    const glm::vec3 b = SafeNormalize(to, a);
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians || angle < kEpsilon) return b;
    const glm::quat full = FromTo(a, b);
    // For a 90 degree angle and a 30 degree limit the weight is 1/3.
    const glm::quat part = Weighted(full, maxRadians / angle);
    return glm::normalize(part * a);
}

}  // namespace engine
