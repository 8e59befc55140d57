#include "src/account/economy/RefillValues.h"

#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/content/tuning/LoadedParameters.h"

namespace mx {

std::string RefillValues::GetPrefsKeyByCurrencyType(CurrencyType type) {
    return type == CurrencyType::Energy ? "EnergyRefillTimer" : "FuelRefillTimer";
}

int RefillValues::GetRefillSecondsByCurrencyType(CurrencyType type) {
    const auto& tuning = CurrenciesCostsHolder::Tuning();
    return type == CurrencyType::Energy ? LoadedParameters::EnergyRefillTime(tuning)
                                        : LoadedParameters::FuelRefillTime(tuning);
}

float RefillValues::GetRefillTimeByCurrencyType(CurrencyType type) {
    return static_cast<float>(GetRefillSecondsByCurrencyType(type) / 60);
}

}  // namespace mx
