/*
 * Holds the details of one ray hit and looks up the body and transform on demand through the
 * stored collider, so both come back null once that collider resolves to null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

RaycastHit::RaycastHit(const Vector3& point, const Vector3& normal, float distance, Collider* collider,
                       int triangleIndex)
    : point_(point), normal_(normal), distance_(distance), collider_(collider), triangleIndex_(triangleIndex) {}

Collider* RaycastHit::collider() const {
    return collider_.Get();
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider_.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

// An attached rigidbody's transform takes precedence over the collider's own.
Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody()) return rb->transform();
    Collider* c = collider_.Get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
