#pragma once
// One point of contact between two colliders, as seen by the receiving collider ("this"): the normal
// points from the other collider toward this one.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;

class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(const Vector3& point, const Vector3& normal, float separation, float impulse, Collider* thisCollider,
                 Collider* otherCollider);

    const Vector3& point() const { return point_; }
    const Vector3& normal() const { return normal_; }
    // Negative while the colliders overlap.
    float separation() const { return separation_; }
    // Impulse (N*s) that the contact applied along the normal in the step.
    Vector3 impulse() const { return normal_ * impulse_; }
    Collider* thisCollider() const;
    Collider* otherCollider() const;

private:
    Vector3 point_{0.0f};
    Vector3 normal_{0.0f};
    float separation_ = 0.0f;
    float impulse_ = 0.0f;
    Ref<Collider> thisCollider_;
    Ref<Collider> otherCollider_;
};

}  // namespace engine
