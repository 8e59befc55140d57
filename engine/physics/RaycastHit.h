#pragma once
// Result of a ray cast: where, with which normal and how far along the ray a collider was hit.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(const Vector3& point, const Vector3& normal, float distance, Collider* collider, int triangleIndex);

    const Vector3& point() const { return point_; }
    const Vector3& normal() const { return normal_; }
    float distance() const { return distance_; }
    Collider* collider() const;
    Rigidbody* rigidbody() const;
    // The body's transform, or the collider's when it has no body.
    Transform* transform() const;
    // Triangle of a mesh collider that was hit, -1 for other shapes.
    int triangleIndex() const { return triangleIndex_; }

private:
    Vector3 point_{0.0f};
    Vector3 normal_{0.0f};
    float distance_ = 0.0f;
    Ref<Collider> collider_;
    int triangleIndex_ = -1;
};

}  // namespace engine
