/*
 * Derives a capsule's scaled radius and straight half length in Dimensions, then uses them for the
 * Bullet shape, the volume and the closest point. Setters refuse bad values with an error line and
 * keep the old ones, so Dimensions can rely on a direction of 0 to 2.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {
constexpr float kSmallest = 1e-4f;
}

void CapsuleCollider::set_center(const Vector3& c) {
    center_ = c;
    MarkShapeDirty();
}

void CapsuleCollider::set_radius(float r) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(r >= 0.0f) || !std::isfinite(r)) {
        Debug::LogError("CapsuleCollider.radius: the value must be 0 or more");
        return;
    }
    radius_ = r;
    MarkShapeDirty();
}

void CapsuleCollider::set_height(float h) {
    if (!(h >= 0.0f) || !std::isfinite(h)) {
        Debug::LogError("CapsuleCollider.height: the value must be 0 or more");
        return;
    }
    height_ = h;
    MarkShapeDirty();
}

void CapsuleCollider::set_direction(int d) {
    if (d < 0 || d > 2) {
        Debug::LogError("CapsuleCollider.direction: use 0 (x), 1 (y) or 2 (z)");
        return;
    }
    direction_ = d;
    MarkShapeDirty();
}

void CapsuleCollider::Dimensions(const Vector3& scale, float& r, float& halfStraight) const {
    const float along = scale[direction_];
    // The two other axes, wrapped by the modulo: for y (1) these are z (2) and x (0). The larger
    // scale wins, since a capsule's cross-section must stay round.
    const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    r = std::max(kSmallest, radius_ * across);
    // The total height is at least both caps, so halfStraight is not negative. Height 2 and radius
    // 0.5 at scale 1 leave 0.5; height 0.5 is raised to 1 and leaves 0, a sphere.
    const float h = std::max(height_ * along, 2.0f * r);
    halfStraight = 0.5f * h - r;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float r = 0.0f;
    float half = 0.0f;
    Dimensions(scale, r, half);
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, 2.0f * half);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, 2.0f * half);
        default:
            // Bullet takes the distance between the cap centres, not the total height.
            return std::make_unique<btCapsuleShape>(r, 2.0f * half);
    }
}

float CapsuleCollider::Volume(const Vector3& scale) const {
    float r = 0.0f;
    float half = 0.0f;
    Dimensions(scale, r, half);
    constexpr float pi = 3.14159265f;
    return pi * r * r * (2.0f * half) + 4.0f / 3.0f * pi * r * r * r;
}

Vector3 CapsuleCollider::ClosestPointInShape(const Vector3& p, const Vector3& scale) const {
    float r = 0.0f;
    float half = 0.0f;
    Dimensions(scale, r, half);
    Vector3 onAxis(0.0f);
    onAxis[direction_] = std::clamp(p[direction_], -half, half);
    const Vector3 d = p - onAxis;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Inside points are returned as they are. As r is above zero, this also keeps a zero len out
    // of the division below.
    if (len <= r) return p;
    return onAxis + d * (r / len);
}

}  // namespace engine
