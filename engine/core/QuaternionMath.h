#pragma once
// Rotation helpers. Euler angles are degrees applied z first, then x, then y (q = Ry * Rx * Rz),
// and read back in 0..360.
#include "engine/core/MathTypes.h"

namespace engine {

class QuaternionMath {
public:
    static Quaternion identity() { return Quaternion(1, 0, 0, 0); }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Vector3 EulerAngles(const Quaternion& q);  // each component in 0..360
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);  // normalised, t clamped
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Normalize(const Quaternion& q);
    static float Angle(const Quaternion& a, const Quaternion& b);  // degrees, 0..180
    static float Dot(const Quaternion& a, const Quaternion& b);
    static Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }
};

}  // namespace engine
