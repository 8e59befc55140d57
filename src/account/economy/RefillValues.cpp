/*
 * Maps a currency type to its stored key and its tuning refill time, treating whatever is not
 * energy as fuel.
 */
#include "src/account/economy/RefillValues.h"

#include "src/account/economy/CurrenciesCostsHolder.h"

namespace mx {

std::string RefillValues::GetPrefsKeyByCurrencyType(CurrencyType type) {
    return type == CurrencyType::Energy ? "EnergyRefillTimer" : "FuelRefillTimer";
}

int RefillValues::GetRefillSecondsByCurrencyType(CurrencyType type) {
    return CurrenciesCostsHolder::Tuning(type == CurrencyType::Energy ? IEconomyTuning::Value::EnergyRefillTime
                                                                      : IEconomyTuning::Value::FuelRefillTime);
}

float RefillValues::GetRefillTimeByCurrencyType(CurrencyType type) {
    // The division is on integers, before the cast: 150 s gives 2.0 and 59 s gives 0.
    return static_cast<float>(GetRefillSecondsByCurrencyType(type) / 60);
}

}  // namespace mx
