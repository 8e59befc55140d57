#pragma once

#include "engine/json/JsonRecord.h"

namespace mx {

// Balances and capacities in a currency reply; a capacity of 0 means the server holds none.
struct OnlyCurrencyInResponseDTO {
    int id = 0;
    int coins = 0;
    int gems = 0;
    int energy = 0;
    int fuel = 0;
    int energyCapacity = 0;
    int fuelCapacity = 0;
};
MX_JSON_RECORD(OnlyCurrencyInResponseDTO, id, coins, gems, energy, fuel, energyCapacity, fuelCapacity)

}  // namespace mx
