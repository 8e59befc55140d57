/*
 * Reads two scrub values through AbilityTuning and writes them into the core's fields of the same
 * names; with no core on the node it logs an error and writes nothing, leaving that to whoever
 * reads the log.
 */
#include "src/riding/abilities/CoreMXSetup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/riding/CoreMX.h"
#include "src/riding/abilities/AbilityTuning.h"

namespace mx {

float CoreMXSetup::ScrubEffectorCoef() const {
    return AbilityTuning::General(GetComponent<CoreMX>(), "ScrubEffectorCoef", 3.0f);
}

float CoreMXSetup::ScrubEffectorDamp() const {
    return AbilityTuning::General(GetComponent<CoreMX>(), "ScrubEffectorDamp", 7.0f);
}

void CoreMXSetup::Start() {
    auto* core = GetComponent<CoreMX>();
    if (core == nullptr) {
        engine::Debug::LogError("CoreMXSetup: no vehicle core on " + gameObject()->name());
        return;
    }
    core->ScrubEffectorCoef = ScrubEffectorCoef();
    core->ScrubEffectorDamp = ScrubEffectorDamp();
}

}  // namespace mx
