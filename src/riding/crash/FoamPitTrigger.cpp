/*
 * Runs two separate effects on one trigger volume. Entry moves and restarts the splash for
 * colliders on the chosen layers, while stay and exit look for a vehicle core and manage its drag
 * whatever its layer. The saved drag and the remembered body are set and cleared together.
 */
#include "src/riding/crash/FoamPitTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/riding/CoreMX.h"
#include "src/riding/LayerRule.h"

namespace mx {

namespace {

void SetDrag(const engine::Ref<engine::Rigidbody>& body, float drag) {
    if (engine::Rigidbody* rb = body.Get()) rb->set_drag(drag);
}

}  // namespace

void FoamPitTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!LayerRule::InMask(TriggerLayers.value, other.gameObject()->layer())) return;
    engine::Transform* splash = Particle.Get();
    const engine::Collider* own = GetComponent<engine::Collider>();
    if (splash == nullptr || own == nullptr) return;
    const engine::Vector3 at = own->ClosestPointOnBounds(other.transform()->position());
    // Only x and z follow the entry point; the splash keeps its own height.
    splash->set_position(engine::Vector3(at.x, splash->position().y, at.z));
    // Switching off first makes a splash that is still active start over.
    splash->gameObject()->SetActive(false);
    splash->gameObject()->SetActive(true);
}

void FoamPitTrigger::OnTriggerStay(engine::Collider& other) {
    CoreMX* core = other.gameObject()->GetComponent<CoreMX>();
    if (core == nullptr) return;
    engine::Rigidbody* body = core->rigidBody.Get();
    if (body == nullptr) return;
    // Stay repeats while the vehicle is inside. Without this check the second call would save
    // FoamDrag as the old drag, and leaving would restore 200 instead of, say, 0.5.
    if (_oldFoamDrag && _slowed.Get() == body) return;
    _oldFoamDrag = body->drag();
    _slowed = body;
    body->set_drag(FoamDrag);
    SetDrag(core->RearWheel, FoamDrag);
    SetDrag(core->FrontWheel, FoamDrag);
}

void FoamPitTrigger::OnTriggerExit(engine::Collider& other) {
    CoreMX* core = other.gameObject()->GetComponent<CoreMX>();
    if (!_oldFoamDrag || core == nullptr) return;
    if (engine::Rigidbody* body = core->rigidBody.Get(); body != nullptr && body == _slowed.Get())
        body->set_drag(*_oldFoamDrag);
    // The wheels go back to zero, not to a saved value; only the body's drag is remembered.
    SetDrag(core->RearWheel, 0.0f);
    SetDrag(core->FrontWheel, 0.0f);
    _oldFoamDrag.reset();
    _slowed = nullptr;
}

}  // namespace mx
