/*
 * Hands the core's linked getter to TuningRead, adding the vehicle's id for per-vehicle values,
 * and returns the fallback at once when the core is null.
 */
#include "src/riding/abilities/AbilityTuning.h"

#include "src/riding/CoreMX.h"
#include "src/riding/TuningRead.h"

namespace mx {

float AbilityTuning::Vehicle(const CoreMX* core, const char* name, float fallback) {
    return core ? TuningRead::Vehicle(core->GetVehicleValueByName, core->Id(), name, fallback) : fallback;
}

float AbilityTuning::General(const CoreMX* core, const char* name, float fallback) {
    return core ? TuningRead::General(core->GetGeneralValueByName, name, fallback) : fallback;
}

}  // namespace mx
