#pragma once

namespace mx {

// The tuning values the cost table and the refill timers read, each with the tuning's own default
// when the file lacks it. The content's tuning holder answers it (registered in the service
// container); with none registered every value reads 0 and an error is logged once.
class IEconomyTuning {
public:
    enum class Value {
        EnergyRefillTime,  // seconds
        FuelRefillTime,    // seconds
        EnergyByScrub,     // also the whip
        EnergyBy360,
        FuelByRaceMX,  // single-player races
        FuelByRaceFMX,
        FuelByRaceSX,
        FuelByRaceMX_m,  // multiplayer races
        FuelByRaceFMX_m,
        FuelByRaceSX_m,
        FuelByRaceMX_p,  // practice races
        FuelByRaceFMX_p,
        FuelByRaceSX_p,
    };

    virtual ~IEconomyTuning() = default;
    virtual int Get(Value value) const = 0;
};

}  // namespace mx
