/*
 * Builds, blends and measures rotations on top of glm, with angles in degrees at the interface.
 * Directions that normalise to zero give the identity instead of NaNs, and the blends end in
 * Normalize so that repeated use does not let the length drift. RotateTowards combines Angle and
 * SlerpUnclamped to turn a limicted number of degrees.
 */
#include "engine/core/QuaternionMath.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"

namespace engine {

Quaternion QuaternionMath::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = VectorMath::Normalize(axis);
    if (VectorMath::SqrMagnitude(n) == 0.0f) return identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion QuaternionMath::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3(0, 1, 0)) * AngleAxis(x, Vector3(1, 0, 0)) * AngleAxis(z, Vector3(0, 0, 1));
}

namespace {
// fmod keeps the sign, so -90 becomes 270. A tiny negative can round up to exactly 360 when 360 is
// added; the second check turns that into 0.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Vector3 QuaternionMath::EulerAngles(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
    glm::mat3 m = glm::mat3_cast(Normalize(q));
    float m12 = m[2][1];
    // For this rotation order m12 is -sin(x). Rounding can push it just past 1, where asin would
    // return NaN, hence the clamp.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);  // m02, m22
        z = std::atan2(m[0][1], m[1][1]);  // m10, m11
    } else {
        // Looking straight up or down, y and z turn about the same line and cannot be told apart.
        // z is set to 0 and y takes both: at x = 90, y = 30 with z = 10 reads back as y = 20.
        z = 0.0f;
        y = std::atan2(-m[0][2], m[0][0]);  // -m20, m00
    }
    return Vector3(Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg));
}

Quaternion QuaternionMath::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = VectorMath::Normalize(forward);
    if (VectorMath::SqrMagnitude(f) == 0.0f) return identity();
    Vector3 r = VectorMath::Cross(up, f);
    // A zero up vector lands here too. When forward is itself nearly vertical, world up would fail
    // again, so the -z axis stands in.
    if (VectorMath::SqrMagnitude(r) < 1e-12f) {
        // up parallel to forward: any right vector perpendicular to forward keeps the look direction
        r = VectorMath::Cross(std::fabs(f.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(0, 0, -1), f);
    }
    r = VectorMath::Normalize(r);
    Vector3 u = VectorMath::Cross(f, r);
    glm::mat3 m(r, u, f);  // columns
    return Normalize(glm::quat_cast(m));
}

Quaternion QuaternionMath::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = VectorMath::Normalize(from), b = VectorMath::Normalize(to);
    if (VectorMath::SqrMagnitude(a) == 0.0f || VectorMath::SqrMagnitude(b) == 0.0f) return identity();
    return Normalize(glm::rotation(a, b));
}

float QuaternionMath::Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a, b);
}

float QuaternionMath::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot is dropped, which keeps the result
    // within 180 degrees.
    float d = std::min(std::fabs(Dot(Normalize(a), Normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion QuaternionMath::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return Normalize(glm::slerp(a, b, t));
}

Quaternion QuaternionMath::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion QuaternionMath::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b when the dot is negative blends along the shorter arc.
    Quaternion bb = Dot(a, b) < 0.0f ? -b : b;
    Quaternion r(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t);
    return Normalize(r);
}

Quaternion QuaternionMath::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle reports 0 below roughly 0.16 degrees, so close rotations snap to the target and the
    // division below never sees zero.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion QuaternionMath::Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

Quaternion QuaternionMath::Normalize(const Quaternion& q) {
    float len = std::sqrt(glm::dot(q, q));
    // A NaN or overflowed length also ends as identity.
    if (len < 1e-12f || !std::isfinite(len)) return identity();
#if defined(__SSE2__)
    // The four divisions at once (each rounds as alone): the physics normalises every moving body's
    // rotation twice a step.
    alignas(16) float wxyz[4];
    // _mm_set_ps takes the highest lane first, so w lands in wxyz[0].
    _mm_store_ps(wxyz, _mm_div_ps(_mm_set_ps(q.z, q.y, q.x, q.w), _mm_set1_ps(len)));
    return Quaternion(wxyz[0], wxyz[1], wxyz[2], wxyz[3]);
#else
    return Quaternion(q.w / len, q.x / len, q.y / len, q.z / len);
#endif
}

}  // namespace engine
