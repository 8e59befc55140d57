#pragma once
// The tuning source used while there is no tuning file: every name is missing, for every bike id, so
// each accessor takes the default its rules state.
#include "src/content/tuning/ITuningSource.h"

namespace mx {

class RidingTuningDefaults : public ITuningSource {
public:
    std::optional<TuningValue> GetGeneralValueByName(const std::string& name) const override;
    std::optional<TuningValue> GetVehicleValueByName(const std::string& bikeId, const std::string& name) const override;
};

}  // namespace mx
