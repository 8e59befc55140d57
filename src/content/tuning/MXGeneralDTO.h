#pragma once
// The general tuning record: values that hold for every bike (start boost, stoppie and brakes, the
// garage's bar maxima, refill times, energy and fuel costs). A key the file lacks reads 0 (false).
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/content/tuning/PropertyContainer.h"

namespace mx {

class MXGeneralDTO final : public PropertyContainer {
public:
    float MaxSpeed = 0;
    float MaxAcceleration = 0;
    float ScrubEffectorCoef = 0;
    float ScrubEffectorDamp = 0;
    bool StartAccelerationEffect = false;
    float SAEffectForceDown = 0;
    float SAEffectTimer = 0;
    float MaxSpeedEffect = 0;
    float WheelieHelpPower = 0;
    float StoppieForce = 0;
    float StoppieFinishHelperPower = 0;
    float StoppieForceMinFactor = 0;
    float StoppieForceMaxFactor = 0;
    float StoppieForceMaxAtSpeed = 0;
    float StoppieBrakePower = 0;
    float BrakePower = 0;
    float MoveAccelFactorLeanBack = 0;
    float MoveAccelFactorLeanForward = 0;
    float MoveAccelFactorLeanNeutral = 0;
    int EnergyRefillTime = 0;
    int FuelRefillTime = 0;
    int EnergyByScrub = 0;
    int EnergyBy360 = 0;
    int FuelByRaceMX = 0;
    int FuelByRaceFMX = 0;
    int FuelByRaceSX = 0;
    int FuelByRaceMX_m = 0;
    int FuelByRaceFMX_m = 0;
    int FuelByRaceSX_m = 0;
    int FuelByRaceMX_p = 0;
    int FuelByRaceFMX_p = 0;
    int FuelByRaceSX_p = 0;

    std::vector<std::shared_ptr<Property>> GetProperties() override;

    // Reads a record object; missing or unreadable values give 0 (false). Never throws.
    static MXGeneralDTO FromJson(const nlohmann::json& record);
};

}  // namespace mx
