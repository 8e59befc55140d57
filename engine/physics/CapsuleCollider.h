#pragma once
// A capsule around `center`: total `height` (caps included) along `direction` (0 x, 1 y, 2 z).
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    const Vector3& center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);
    float height() const { return height_; }
    void set_height(float h);
    int direction() const { return direction_; }
    // Values other than 0, 1, 2 are refused with an error line.
    void set_direction(int d);

    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;
    Vector3 shapeCenter() const override { return center_; }
    Vector3 ClosestPointInShape(const Vector3& p, const Vector3& scale) const override;

private:
    // Scaled radius and half length of the straight part.
    void Dimensions(const Vector3& scale, float& r, float& halfStraight) const;
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
