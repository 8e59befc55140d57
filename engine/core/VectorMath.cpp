/*
 * Computes lengths, angles, projections and blends of vectors without keeping state between calls.
 * The larger functions build on the small ones: SignedAngle adds a sign to Angle, ProjectOnPlane
 * subtracts Project, and Slerp turns one direction towards the other with a quaternion. Near-zero
 * lengths are caught before they are divided by. Both SmoothDamp overloads share one template,
 * whose running velocity belongs to the caller.
 */
#include "engine/core/VectorMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"

namespace engine {

float VectorMath::Magnitude(const Vector3& v) {
    return std::sqrt(SqrMagnitude(v));
}
float VectorMath::Magnitude(const Vector2& v) {
    return std::sqrt(SqrMagnitude(v));
}

Vector3 VectorMath::Normalize(const Vector3& v) {
    float m = Magnitude(v);
    // The test is written so that a NaN length also fails it and gives zero.
    return m > kNormalizeEpsilon ? v / m : Vector3(0.0f);
}

Vector2 VectorMath::Normalize(const Vector2& v) {
    float m = Magnitude(v);
    return m > kNormalizeEpsilon ? v / m : Vector2(0.0f);
}

Vector3 VectorMath::Cross(const Vector3& a, const Vector3& b) {
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

float VectorMath::Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}
float VectorMath::Distance(const Vector2& a, const Vector2& b) {
    return Magnitude(a - b);
}
Vector3 VectorMath::Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector2 VectorMath::Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 VectorMath::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Vector2 VectorMath::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}

Vector3 VectorMath::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float dist = Magnitude(to);
    // Landing exactly on the target stops jitter around it, and the zero test keeps a negative
    // step from dividing by zero. From (0,0,0) to (10,0,0) with a step of 3 the result is (3,0,0).
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + to / dist * maxDistanceDelta;
}

Vector2 VectorMath::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 to = target - current;
    float dist = Magnitude(to);
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + to / dist * maxDistanceDelta;
}

Vector3 VectorMath::ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = SqrMagnitude(v);
    // Squares are compared so that only a vector that is too long pays for the root: (3,4,0) with
    // limit 2.5 has 25 > 6.25 and becomes (1.5,2,0).
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector2 VectorMath::ClampMagnitude(const Vector2& v, float maxLength) {
    float sq = SqrMagnitude(v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

float VectorMath::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    float dot = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float VectorMath::Angle(const Vector2& from, const Vector2& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    float dot = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float VectorMath::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    // The axis decides only the sign, the size is still the plain angle: from x to y gives +90
    // about z and -90 about -z.
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return unsignedAngle * sign;
}

float VectorMath::SignedAngle(const Vector2& from, const Vector2& to) {
    float unsignedAngle = Angle(from, to);
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector3 VectorMath::Project(const Vector3& v, const Vector3& onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < 1e-15f) return Vector3(0.0f);
    // Dividing by the squared length lets onNormal have any length: (3,4,0) onto (2,0,0) is 6 / 4
    // = 1.5 times it, so (3,0,0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 VectorMath::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // A near-zero normal makes Project return zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 VectorMath::Reflect(const Vector3& d, const Vector3& n) {
    // Holds for a unit n only, as its length enters twice: (1,-1,0) off (0,1,0) gives (1,1,0).
    return -2.0f * Dot(n, d) * n + d;
}

Vector3 VectorMath::Min(const Vector3& a, const Vector3& b) {
    return Vector3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
}
Vector3 VectorMath::Max(const Vector3& a, const Vector3& b) {
    return Vector3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
}

Vector3 VectorMath::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float ma = Magnitude(a), mb = Magnitude(b);
    if (ma < kNormalizeEpsilon || mb < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float angle = Angle(na, nb);
    Vector3 axis = Cross(na, nb);
    // Parallel and opposite directions both have a vanishing cross product, so the dot product
    // tells them apart.
    if (SqrMagnitude(axis) < 1e-12f) {
        if (Dot(na, nb) > 0.0f) return LerpUnclamped(a, b, t);
        // Opposite directions leave the turning plane open, so a perpendicular axis is picked. For
        // na = (1,0,0) the x axis would give zero again, so y is used and the axis becomes
        // (0,0,1).
        axis = Cross(na, std::fabs(na.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
    }
    Vector3 dir = QuaternionMath::AngleAxis(angle * t, axis) * na;
    return dir * Mathf::LerpUnclamped(ma, mb, t);
}

namespace {
template <class V>
V SmoothDampImpl(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float dt) {
    if (dt < 0.0f) dt = Time::deltaTime();
    // A zero step leaves the velocity as it was and keeps the division by dt below from failing.
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates e^-x: dt 0.02 and smoothTime 0.2 give x = 0.2 and about 0.819.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = VectorMath::SqrMagnitude(change);
    // Limits the distance the spring sees, hence its speed; an infinite maxSpeed never gets here.
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    V temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;
    // A positive dot product means the step went past the real target, so it snaps there and the
    // velocity becomes zero.
    if (VectorMath::Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = (output - originalTo) / dt;
    }
    return output;
}
}  // namespace

Vector3 VectorMath::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& v, float smoothTime,
                               float maxSpeed, float deltaTime) {
    return SmoothDampImpl(current, target, v, smoothTime, maxSpeed, deltaTime);
}

Vector2 VectorMath::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& v, float smoothTime,
                               float maxSpeed, float deltaTime) {
    return SmoothDampImpl(current, target, v, smoothTime, maxSpeed, deltaTime);
}

bool VectorMath::Approximately(const Vector3& a, const Vector3& b, float tolerance) {
    return SqrMagnitude(a - b) <= tolerance * tolerance;
}

}  // namespace engine
