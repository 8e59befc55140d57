/*
 * Answers both kinds of lookup with nullopt without looking at the arguments, leaving the caller's
 * default in force.
 */
#include "src/riding/RidingTuningDefaults.h"

namespace mx {

std::optional<TuningValue> RidingTuningDefaults::GetGeneralValueByName(const std::string&) const {
    return std::nullopt;
}

std::optional<TuningValue> RidingTuningDefaults::GetVehicleValueByName(const std::string&, const std::string&) const {
    return std::nullopt;
}

}  // namespace mx
