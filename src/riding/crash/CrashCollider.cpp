/*
 * Keeps the colliders of its own node off until the crash event, which Start subscribes to,
 * switches them on again. Colliders on child nodes are left alone.
 */
#include "src/riding/crash/CrashCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/riding/crash/CrashBinding.h"

namespace mx {

void CrashCollider::Start() {
    for (engine::Collider* c : gameObject()->GetComponents<engine::Collider>()) c->set_enabled(false);
    CrashBinding::Bind(*this, engine::Delegate<void()>(this, &CrashCollider::CrashCollisionHandled));
}

void CrashCollider::CrashCollisionHandled() {
    for (engine::Collider* c : gameObject()->GetComponents<engine::Collider>()) c->set_enabled(true);
}

}  // namespace mx
