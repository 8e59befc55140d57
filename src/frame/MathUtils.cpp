#include "src/frame/MathUtils.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace mx {

namespace {

// A vector too short to have a direction normalizes to zero rather than to NaN.
glm::vec3 SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

float AngleAbout(const glm::quat& q, const glm::vec3& axis, bool twistOnly) {
    const glm::vec3 n = SafeNormalize(axis);
    const glm::vec3 o1 = MathUtils::FindOrthonormals(n).first;
    glm::vec3 t = q * o1;
    t = SafeNormalize(t - glm::dot(t, n) * n);
    float d = std::clamp(glm::dot(o1, t), -1.0f, 1.0f);
    if (twistOnly) d = std::fabs(d);
    const float angle = std::acos(d);
    const float side = glm::dot(n, SafeNormalize(glm::cross(o1, t)));
    return side < 0.0f ? -angle : angle;
}

}  // namespace

float MathUtils::InvertedBox(float domain, float value) {
    return (value > domain || value < -domain) ? 1.0f : 0.0f;
}

float MathUtils::DeadZone(float deadZone, float value) {
    return InvertedBox(deadZone, value) * value;
}

float MathUtils::Map(float a, float b, float r, float s, float value) {
    if (b == a) return r;
    return r + (s - r) * (value - a) / (b - a);
}

std::pair<glm::vec3, glm::vec3> MathUtils::FindOrthonormals(const glm::vec3& normal) {
    const glm::quat quarterX = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));
    const glm::quat quarterY = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    glm::vec3 w = quarterX * normal;
    if (std::fabs(glm::dot(normal, w)) > 0.6f) w = quarterY * normal;
    w = SafeNormalize(w);
    const glm::vec3 first = SafeNormalize(glm::cross(normal, w));
    const glm::vec3 second = SafeNormalize(glm::cross(normal, first));
    return {first, second};
}

float MathUtils::FindQuaternionTwist(const glm::quat& q, const glm::vec3& axis) {
    return AngleAbout(q, axis, true);
}

float MathUtils::FindQuaternionRotation(const glm::quat& q, const glm::vec3& axis) {
    return AngleAbout(q, axis, false);
}

}  // namespace mx
