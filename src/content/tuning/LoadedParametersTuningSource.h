#pragma once
// The tuning holder as the riding core's tuning source. Without a holder of its own it asks the
// application's registered holder on each call, and answers nothing while there is none (the riding
// core then uses its defaults).
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/content/tuning/ITuningSource.h"

namespace mx {

class LoadedParametersTuningSource final : public ITuningSource {
public:
    LoadedParametersTuningSource() = default;
    explicit LoadedParametersTuningSource(LoadedParameters& holder) : holder_(&holder) {}

    std::optional<TuningValue> GetGeneralValueByName(const std::string& name) const override {
        const LoadedParameters* holder = Holder();
        return holder ? holder->GetGeneralValueByName(name) : std::nullopt;
    }
    std::optional<TuningValue> GetVehicleValueByName(const std::string& bikeId,
                                                     const std::string& name) const override {
        const LoadedParameters* holder = Holder();
        return holder ? holder->GetVehicleValueByName(bikeId, name) : std::nullopt;
    }

private:
    const LoadedParameters* Holder() const {
        if (holder_.Get() != nullptr) return holder_.Get();
        return LoadedParameters::Registered();
    }

    engine::Ref<LoadedParameters> holder_;
};

}  // namespace mx
