/*
 * Converts vectors, quaternions and poses component by component, without changing axes or units.
 */
#pragma once
// Conversions between engine (glm) and Bullet math types.
#include <LinearMath/btTransform.h>

#include "engine/core/MathTypes.h"

namespace engine::detail {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline Quaternion FromBt(const btQuaternion& q) {
    // The engine's constructor takes w first, Bullet's takes it last; mixing them up yields a
    // wrong rotation without any error.
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform MakeBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

}  // namespace engine::detail
