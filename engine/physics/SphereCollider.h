#pragma once
// A sphere of `radius` around `center` (local space); the radius scales with the largest axis scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    const Vector3& center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);

    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;
    Vector3 shapeCenter() const override { return center_; }
    Vector3 ClosestPointInShape(const Vector3& p, const Vector3& scale) const override;

private:
    float ScaledRadius(const Vector3& scale) const;
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
