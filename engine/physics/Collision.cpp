/*
 * Carries the result of one contact pair to the callbacks. The collider and body are held as Ref
 * handles and looked up on each call, so the accessors test for null before following them. The
 * contact points and vectors are stored by value.
 */
#include "engine/physics/Collision.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collision::Collision(Collider* other, Rigidbody* otherBody, std::vector<ContactPoint> contacts,
                     const Vector3& relativeVelocity, const Vector3& impulse)
    : collider_(other),
      rigidbody_(otherBody),
      contacts_(std::move(contacts)),
      relativeVelocity_(relativeVelocity),
      impulse_(impulse) {}

Collider* Collision::collider() const {
    return collider_.Get();
}
Rigidbody* Collision::rigidbody() const {
    return rigidbody_.Get();
}

// The collider's own object, which can differ from the one transform() belongs to when the body
// sits on a parent.
GameObject* Collision::gameObject() const {
    Collider* c = collider_.Get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    if (Rigidbody* rb = rigidbody_.Get()) return rb->transform();
    Collider* c = collider_.Get();
    return c ? c->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        Debug::LogError("Collision.GetContact: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(contactCount()) + " contacts)");
        return ContactPoint();
    }
    return contacts_[static_cast<std::size_t>(index)];
}

int Collision::GetContacts(std::vector<ContactPoint>& out) const {
    // Replaces whatever `out` held instead of appending to it.
    out = contacts_;
    return contactCount();
}

}  // namespace engine
