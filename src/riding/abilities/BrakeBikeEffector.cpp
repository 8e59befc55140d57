/*
 * Pushes the bike down along its own up axis each physics step while the core's isBrakeEffect is
 * set, a flag that BrakeMXAbility works out from the brake, the wheels and the front wheel's spin.
 */
#include "src/riding/abilities/BrakeBikeEffector.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "src/riding/CoreMX.h"
#include "src/riding/VehicleBody.h"

namespace mx {

void BrakeBikeEffector::Awake() {
    if (!_core) _core = GetComponent<CoreMX>();
}

void BrakeBikeEffector::FixedUpdate() {
    CoreMX* core = _core.Get();
    if (core == nullptr || !core->isBrakeEffect) return;
    VehicleBody* body = core->body();
    if (body == nullptr) return;
    brakeEffectPowerFactor = engine::Mathf::InverseLerp(0.0f, 60.0f, glm::length(body->velocity()) * 3.6f);
    // At 30 km/h the share is 0.5, so p is 0.75 and the force 45; leaning forward halves it to
    // 22.5.
    float p = engine::Mathf::Lerp(0.5f, 1.0f, brakeEffectPowerFactor);
    if (core->isMassForwardButtonPressed) p *= brakeEffectPowerFactorLeanForward;
    const engine::Transform* point = core->StoppieEffectPoint.Get();
    body->AddForceAtPosition(body->up() * (p * -60.0f), point != nullptr ? point->position() : body->position(),
                             engine::ForceMode::Force);
}

}  // namespace mx
