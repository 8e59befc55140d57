/*
 * Looks up three rear-wheel frictions by key for the bike behind _core, each with its own fallback
 * number, and copies them into the LeanOld component found beside it.
 */
#include "src/riding/abilities/LeanOldSetup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/riding/CoreMX.h"
#include "src/riding/abilities/AbilityTuning.h"
#include "src/riding/abilities/LeanOld.h"

namespace mx {

float LeanOldSetup::FrictionBack() const {
    return AbilityTuning::Vehicle(_core.Get(), "FrictionBack", 1.25f);
}
float LeanOldSetup::FrictionNeutral() const {
    return AbilityTuning::Vehicle(_core.Get(), "FrictionNeutral", 1.17f);
}
float LeanOldSetup::FrictionForvard() const {
    return AbilityTuning::Vehicle(_core.Get(), "FrictionForvard", 1.0f);
}

void LeanOldSetup::Start() {
    auto* lean = GetComponent<LeanOld>();
    if (lean == nullptr) {
        engine::Debug::LogError("LeanOldSetup: no rider lean on " + gameObject()->name());
        return;
    }
    // Overwrites what LeanOld held before, its template values included; frictionFactor is left
    // alone, so that template scale still applies on top.
    lean->LeanBackFriction = FrictionBack();
    lean->NeutralFriction = FrictionNeutral();
    lean->LeanForwardFriction = FrictionForvard();
}

}  // namespace mx
