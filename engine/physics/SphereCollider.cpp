/*
 * Turns a centre and radius into a Bullet sphere, its volume and closest points, all based on one
 * scaled radius so that they agree; setters mark the shape dirty.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Keeps the sphere from collapsing to nothing when radius or scale is 0.
constexpr float kSmallest = 1e-4f;
}

void SphereCollider::set_center(const Vector3& c) {
    center_ = c;
    MarkShapeDirty();
}

void SphereCollider::set_radius(float r) {
    if (!(r >= 0.0f) || !std::isfinite(r)) {
        Debug::LogError("SphereCollider.radius: the value must be 0 or more");
        return;
    }
    radius_ = r;
    MarkShapeDirty();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    return std::max(kSmallest, radius_ * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    return 4.0f / 3.0f * 3.14159265f * r * r * r;
}

Vector3 SphereCollider::ClosestPointInShape(const Vector3& p, const Vector3& scale) const {
    const float r = ScaledRadius(scale);
    const float d = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // Inside points are returned unchanged, which also keeps d = 0 out of the division. With r =
    // 1, (4, 0, 0) becomes (1, 0, 0).
    if (d <= r) return p;
    return p * (r / d);
}

}  // namespace engine
