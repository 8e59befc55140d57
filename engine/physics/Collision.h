#pragma once
// What OnCollisionEnter/Stay/Exit receive: the other collider, its body and the contact points of the
// pair (normals toward the receiving collider). Exit carries no contact points.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

class Collision {
public:
    Collision() = default;
    Collision(Collider* other, Rigidbody* otherBody, std::vector<ContactPoint> contacts,
              const Vector3& relativeVelocity, const Vector3& impulse);

    // The collider that was hit, its body (null when static), its object, and the transform of its
    // body (or of the collider when it has none).
    Collider* collider() const;
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;

    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    // Contact `index`; a default point (with an error line) when out of range.
    ContactPoint GetContact(int index) const;
    int GetContacts(std::vector<ContactPoint>& out) const;

    // Velocity of the other body relative to this one at the time of the step.
    const Vector3& relativeVelocity() const { return relativeVelocity_; }
    // Total impulse of the pair's contacts on the receiving collider.
    const Vector3& impulse() const { return impulse_; }

private:
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_{0.0f};
    Vector3 impulse_{0.0f};
};

}  // namespace engine
