#pragma once
// Refill time and stored target key per currency.
#include <string>

#include "src/account/protocol/CurrencyType.h"

namespace mx {

class RefillValues {
public:
    RefillValues() = delete;
    static constexpr const char* Cancelled = "Cancelled";

    // "EnergyRefillTimer" for energy, "FuelRefillTimer" for every other type.
    static std::string GetPrefsKeyByCurrencyType(CurrencyType type);
    // The tuning refill time in whole minutes (seconds / 60, cut toward zero).
    static float GetRefillTimeByCurrencyType(CurrencyType type);
    // The tuning refill time in seconds.
    static int GetRefillSecondsByCurrencyType(CurrencyType type);
};

}  // namespace mx
