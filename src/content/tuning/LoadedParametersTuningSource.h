#pragma once
// The tuning holder as the riding core's tuning source.
#include <optional>
#include <string>

#include "src/content/tuning/LoadedParameters.h"
#include "src/riding/ITuningSource.h"

namespace mx {

class LoadedParametersTuningSource final : public ITuningSource {
public:
    explicit LoadedParametersTuningSource(const LoadedParameters& holder) : holder_(holder) {}
    std::optional<TuningValue> GetGeneralValueByName(const std::string& name) const override {
        return holder_.GetGeneralValueByName(name);
    }
    std::optional<TuningValue> GetVehicleValueByName(const std::string& bikeId, const std::string& name) const override {
        return holder_.GetVehicleValueByName(bikeId, name);
    }

private:
    const LoadedParameters& holder_;
};

}  // namespace mx
