/*
 * Stores the centre and size in local units and leaves scaling to the overrides, which receive the
 * world scale with each call. The setters that accept a value also mark the shape dirty, so a new
 * setter must do the same.
 */
#pragma once
// A box of `size` around `center` (local space, scaled with the object).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const Vector3& center() const { return center_; }
    void set_center(const Vector3& c);
    const Vector3& size() const { return size_; }
    void set_size(const Vector3& s);

    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;
    Vector3 shapeCenter() const override { return center_; }
    Vector3 ClosestPointInShape(const Vector3& p, const Vector3& scale) const override;

private:
    Vector3 HalfExtents(const Vector3& scale) const;
    Vector3 center_{0.0f};
    // May hold negative parts; HalfExtents takes the absolute value.
    Vector3 size_{1.0f};
};

}  // namespace engine
