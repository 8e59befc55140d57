/*
 * Maps each economy value to the matching static getter of LoadedParameters, which applies the
 * default. The holder is looked up on every call unless one was given, so new records count from
 * the next call on.
 */
#include "src/content/tuning/LoadedParametersEconomyTuning.h"

#include "src/content/tuning/LoadedParameters.h"

namespace mx {

int LoadedParametersEconomyTuning::Get(Value value) const {
    // An empty root stands in when there is no holder: with no general record IntOr returns its
    // fallback, for example 600 for EnergyRefillTime.
    static const LoadedParameters::ServerParameters none;
    const LoadedParameters* holder = holder_ != nullptr ? holder_ : LoadedParameters::Instance();
    const LoadedParameters::ServerParameters& p = holder != nullptr ? holder->Parameters : none;
    using P = LoadedParameters;
    switch (value) {
        case Value::EnergyRefillTime:
            return P::EnergyRefillTime(p);
        case Value::FuelRefillTime:
            return P::FuelRefillTime(p);
        case Value::EnergyByScrub:
            return P::EnergyByScrub(p);
        case Value::EnergyBy360:
            return P::EnergyBy360(p);
        case Value::FuelByRaceMX:
            return P::FuelByRaceMX(p);
        case Value::FuelByRaceFMX:
            return P::FuelByRaceFMX(p);
        case Value::FuelByRaceSX:
            return P::FuelByRaceSX(p);
        case Value::FuelByRaceMX_m:
            return P::FuelByRaceMX_m(p);
        case Value::FuelByRaceFMX_m:
            return P::FuelByRaceFMX_m(p);
        case Value::FuelByRaceSX_m:
            return P::FuelByRaceSX_m(p);
        case Value::FuelByRaceMX_p:
            return P::FuelByRaceMX_p(p);
        case Value::FuelByRaceFMX_p:
            return P::FuelByRaceFMX_p(p);
        case Value::FuelByRaceSX_p:
            return P::FuelByRaceSX_p(p);
    }
    // Every case returns, so 0 is left for a value outside those listed.
    return 0;
}

}  // namespace mx
