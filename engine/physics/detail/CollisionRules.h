#pragma once
// Which pairs of collision objects and of colliders may touch: layers, ignored pairs, same body,
// joints without collision, and the engine's rule that a contact needs a moving body and a trigger
// needs a body on one side. Also installs Bullet's global callbacks (once per process).
#include <btBulletCollisionCommon.h>

namespace engine {
class Collider;
}

namespace engine::detail {

class BroadphaseFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Whether two colliders may interact (layers of their objects, ignored pairs).
bool CollidersMayTouch(const Collider* a, const Collider* b);

// Contact-added callback (names the colliders of each new contact point) and the compound child
// filters. Idempotent.
void InstallBulletCallbacks();

}  // namespace engine::detail
