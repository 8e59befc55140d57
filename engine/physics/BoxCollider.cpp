/*
 * Turns a local size and a world scale into a Bullet box, its volume and its closest point. All
 * three go through HalfExtents, so they agree on the same clamped dimensions.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {
constexpr float kSmallest = 1e-4f;
constexpr float kMargin = 0.04f;
}  // namespace

void BoxCollider::set_center(const Vector3& c) {
    center_ = c;
    MarkShapeDirty();
}

void BoxCollider::set_size(const Vector3& s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z)) {
        Debug::LogError("BoxCollider.size: the value must be finite");
        return;
    }
    size_ = s;
    MarkShapeDirty();
}

// Expects a scale without negative parts. A size of -2 at scale 3 gives 3; a zero size gives
// kSmallest, so the box never becomes flat.
Vector3 BoxCollider::HalfExtents(const Vector3& scale) const {
    return glm::max(glm::abs(size_) * scale * 0.5f, Vector3(kSmallest));
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    const Vector3 h = HalfExtents(scale);
    auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
    // The margin lies inside the box; thin boxes get a thinner one.
    box->setMargin(std::min(kMargin, 0.25f * std::min({h.x, h.y, h.z})));
    return box;
}

float BoxCollider::Volume(const Vector3& scale) const {
    const Vector3 h = HalfExtents(scale);
    return 8.0f * h.x * h.y * h.z;
}

Vector3 BoxCollider::ClosestPointInShape(const Vector3& p, const Vector3& scale) const {
    const Vector3 h = HalfExtents(scale);
    return glm::clamp(p, -h, h);
}

}  // namespace engine
