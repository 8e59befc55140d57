/*
 * Stores the data of one contact and resolves its two collider references here, where Collider is
 * a complete type; the header only forward-declares it.
 */
#include "engine/physics/ContactPoint.h"

#include "engine/physics/Collider.h"

namespace engine {

ContactPoint::ContactPoint(const Vector3& point, const Vector3& normal, float separation, float impulse,
                           Collider* thisCollider, Collider* otherCollider)
    : point_(point),
      normal_(normal),
      separation_(separation),
      impulse_(impulse),
      thisCollider_(thisCollider),
      otherCollider_(otherCollider) {}
Collider* ContactPoint::thisCollider() const {
    return thisCollider_.Get();
}
Collider* ContactPoint::otherCollider() const {
    return otherCollider_.Get();
}

}  // namespace engine
