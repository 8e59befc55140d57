#pragma once
// What a spawned vehicle needs of the tuning holder: the general and per-bike values by name. Declared
// with the tuning holder, which answers it (LoadedParametersTuningSource); the riding code reads it and
// falls back on RidingTuningDefaults.
#include <optional>
#include <string>

#include "src/content/tuning/TuningValue.h"

namespace mx {

class ITuningSource {
public:
    virtual ~ITuningSource() = default;
    virtual std::optional<TuningValue> GetGeneralValueByName(const std::string& name) const = 0;
    // An id that names no bike answers nothing (the vehicle then rides on its defaults).
    virtual std::optional<TuningValue> GetVehicleValueByName(const std::string& bikeId,
                                                             const std::string& name) const = 0;
};

}  // namespace mx
