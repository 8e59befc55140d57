/*
 * Keeps the ad factory's distance target on the current rider. Start subscribes to the level's
 * spawn event and also runs the handler once directly; the handler asks the level for its player
 * each time, so both routes share one path, and OnDestroy undoes only a subscription that was
 * made.
 */
#include "src/rewards/inlevel/AdmixRiderTarget.h"

#include "engine/core/GameObject.h"
#include "src/race/IRaceLevel.h"
#include "src/rewards/inlevel/AdmixComponents.h"
#include "src/riding/CoreMX.h"

namespace mx {

void AdmixRiderTarget::Start() {
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnInstantiatePlayer().Add(this, &AdmixRiderTarget::OnPlayerSpawned);
        _listening = true;
    }
    // A rider spawned before this started is marked now.
    OnPlayerSpawned();
}

void AdmixRiderTarget::OnDestroy() {
    if (!_listening) return;
    if (IRaceLevel* level = IRaceLevel::Current())
        level->OnInstantiatePlayer().Remove(this, &AdmixRiderTarget::OnPlayerSpawned);
    _listening = false;
}

void AdmixRiderTarget::OnPlayerSpawned() {
    IRaceLevel* level = IRaceLevel::Current();
    engine::GameObject* rider = level != nullptr ? level->PlayerInstance() : nullptr;
    CoreMX* core = rider != nullptr ? rider->GetComponentInChildren<CoreMX>() : nullptr;
    // The event and the direct call can reach the same rider, so one already carrying the target
    // is left alone.
    if (core == nullptr || core->GetComponent<AdmixTarget>() != nullptr) return;
    core->gameObject()->AddComponent<AdmixTarget>();
}

}  // namespace mx
