/*
 * Measures crashes against the zone along x only and hides the zone's mesh when the track wakes.
 */
#include "src/riding/crash/RespawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace mx {

float RespawnPoint::Length() const {
    const engine::Transform* t = _lengthObject.Get();
    return t != nullptr ? t->localScale().x : 0.0f;
}

bool RespawnPoint::Covers(float crashX) const {
    // With the point at x 50 and length 10, a crash at 42 gives 8 and is covered; one at 50 gives
    // 0 and is not. Respawning to the left flips the sign, so 58 is covered instead.
    float d = transform()->position().x - crashX;
    if (_respawnToLeft) d = -d;
    return d > 0.0f && d <= Length();
}

void RespawnPoint::Awake() {
    if (engine::GameObject* zone = _zoneMesh.Get()) zone->SetActive(false);
}

}  // namespace mx
