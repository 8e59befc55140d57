/*
 * Declares the engine's vector maths as static functions on a class that holds no data, so calls
 * need no object and share nothing. Squared length and dot product are defined inline here, and
 * the other measures are built from them. Functions that move a value over time return the new
 * value and leave it to the caller to store it.
 */
#pragma once
// Vector helpers with the engine's rules (angles in degrees, safe normalisation).
#include "engine/core/MathTypes.h"
#include "engine/core/Mathf.h"

namespace engine {

class VectorMath {
public:
    // Compared with a length, not a squared length. Normalize and Slerp both use it to decide when
    // a vector has no usable direction, so changing it affects both.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    static float Magnitude(const Vector3& v);
    static float Magnitude(const Vector2& v);
    // Enough for comparing lengths, provided the other side is squared too, and it saves the
    // square root.
    static float SqrMagnitude(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
    static float SqrMagnitude(const Vector2& v) { return v.x * v.x + v.y * v.y; }
    static Vector3 Normalize(const Vector3& v);  // zero for (near) zero vectors
    static Vector2 Normalize(const Vector2& v);
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static float Distance(const Vector3& a, const Vector3& b);
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // A t outside 0..1 extrapolates along the line: 1.5 ends half the distance beyond b.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static float Angle(const Vector3& from, const Vector3& to);  // unsigned, 0..180 degrees
    static float Angle(const Vector2& from, const Vector2& to);
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static float SignedAngle(const Vector2& from, const Vector2& to);  // counter-clockwise positive
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // inNormal must have unit length; it is not normalised here.
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    // Blends direction and length separately, with t clamped: halfway from (2,0,0) to (0,4,0) has
    // length 3 at 45 degrees. Near-zero inputs fall back to a straight blend.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // deltaTime < 0 reads Time::deltaTime().
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity, float deltaTime = -1.0f);
    // currentVelocity is read and rewritten by each call, so keep one variable per smoothed value
    // and pass it back unchanged in between.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity, float deltaTime = -1.0f);
    static bool Approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-5f);

    static constexpr Vector3 zero() { return Vector3(0, 0, 0); }
    static constexpr Vector3 one() { return Vector3(1, 1, 1); }
    static constexpr Vector3 up() { return Vector3(0, 1, 0); }
    static constexpr Vector3 down() { return Vector3(0, -1, 0); }
    static constexpr Vector3 right() { return Vector3(1, 0, 0); }
    static constexpr Vector3 left() { return Vector3(-1, 0, 0); }
    // Completes the axis convention: Cross(right, up) equals forward.
    static constexpr Vector3 forward() { return Vector3(0, 0, 1); }
    static constexpr Vector3 back() { return Vector3(0, 0, -1); }
};

}  // namespace engine
