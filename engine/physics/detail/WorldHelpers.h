/*
 * Converts engine transforms to Bullet poses, compares scales and poses within tolerances, packs
 * pairs and layers into integers, and contains exceptions from callbacks. The functions keep no
 * state.
 */
#pragma once
// Small helpers shared by the parts of PhysicsWorld (one file per concern: the world and its step,
// bodies, colliders, joints, contacts, queries).
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ObjectTag.h"

namespace engine::detail {

inline const ObjectTag* TagOf(const btCollisionObject* o) {
    return static_cast<const ObjectTag*>(o->getUserPointer());
}

inline btTransform PoseOf(const Transform* t) {
    return MakeBt(t->position(), t->rotation());
}

inline btTransform ShapeWorldPose(const Collider& c) {
    const Transform* t = c.transform();
    return MakeBt(t->TransformPoint(c.shapeCenter()), t->rotation());
}

inline Vector3 AbsScale(const Transform* t) {
    return glm::abs(t->lossyScale());
}

inline bool SameScale(const Vector3& a, const Vector3& b) {
    // The tolerance grows with a: about 2e-6 at scale 1, 1e-3 at 1000.
    const Vector3 d = glm::abs(a - b);
    return d.x <= 1e-6f * (1.0f + std::abs(a.x)) && d.y <= 1e-6f * (1.0f + std::abs(a.y)) &&
           d.z <= 1e-6f * (1.0f + std::abs(a.z));
}

inline bool SameTransform(const btTransform& a, const btTransform& b) {
    // A quaternion and its negative are the same rotation, hence the absolute dot product.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

inline std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    // Sorting makes the key independent of order: (7, 2) and (2, 7) both put 2 in the high half.
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

inline int LayerBit(int layer) {
    // An out-of-range layer gives 0, which matches no mask.
    return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0;
}

template <class F>
void Guarded(const char* what, F&& f) {
    // Whatever f throws is logged and stops here, so the caller continues.
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, what);
    } catch (...) {
        Debug::LogError(std::string(what) + ": unknown exception");
    }
}

inline int Depth(const Transform* t) {
    // A root has depth 0, its grandchild 2.
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace engine::detail
