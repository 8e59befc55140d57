#pragma once
// One bike's tuning record (Id is the bike id, such as "1975"): speed, acceleration, suspension,
// friction and masses. A key the file lacks reads 0, not the reference value.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/content/tuning/PropertyContainer.h"

namespace mx {

class MotorcycleDTO final : public PropertyContainer {
public:
    float MoveMaxSpeed = 0;
    float MoveAccelleration = 0;
    float SuspFrontSpring = 0;
    float SuspFrontDamper = 0;
    float SuspRearSpring = 0;
    float SuspRearDamper = 0;
    float FrictionBack = 0;
    float FrictionNeutral = 0;
    float FrictionForvard = 0;
    float Mass = 0;
    float MassRider = 0;

    std::vector<std::shared_ptr<Property>> GetProperties() override;

    static MotorcycleDTO FromJson(const nlohmann::json& record);
};

}  // namespace mx
