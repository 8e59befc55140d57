/*
 * Turns the physics callbacks of one wheel into a grounded flag and the last contact normal, which
 * WheelieMXAbility reads. Every callback first drops colliders whose layer is outside GroundMask.
 * Collision stay sets the flag; what clears it depends on _isTriggerCollision: the end of a
 * collision, or the count of ground colliders in the trigger falling to 0.
 */
#include "src/riding/WheelMXTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "src/riding/LayerRule.h"

namespace mx {

namespace {

int LayerOf(const engine::Collider& c) {
    return c.gameObject()->layer();
}

}  // namespace

bool WheelMXTrigger::CheckMask(int layer) const {
    return LayerRule::InMask(GroundMask.value, layer);
}

void WheelMXTrigger::OnCollisionStay(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (other == nullptr || !CheckMask(other->layer())) return;
    IsGrounded = true;
    // A pair can arrive without points inside the contact distance; keep the last normal then.
    if (collision.contactCount() > 0) _lastHitNormal = collision.contacts().front().normal();
}

void WheelMXTrigger::OnCollisionExit(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (other == nullptr || !CheckMask(other->layer())) return;
    if (!_isTriggerCollision) IsGrounded = false;
}

void WheelMXTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!CheckMask(LayerOf(other))) return;
    if (_isTriggerCollision) set_CountCollided(CountCollided() + 1);
}

void WheelMXTrigger::OnTriggerExit(engine::Collider& other) {
    if (!CheckMask(LayerOf(other))) return;
    if (!_isTriggerCollision) return;
    // With two colliders counted, the first exit leaves 1 and the flag as it was; the second gives
    // 0 and clears it.
    set_CountCollided(CountCollided() - 1);
    if (CountCollided() == 0) IsGrounded = false;
}

}  // namespace mx
