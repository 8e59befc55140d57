#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/UpdateTrophies.h"

namespace mx {

// Body of POST "/currency". Amounts are added to the server's balances (0 leaves one unchanged);
// capacities are absolute (0 leaves one unchanged); trophies is [] unless results are sent.
struct PostUpdatableCurrenciesDTO {
    int coins = 0;
    int gems = 0;
    int energy = 0;
    int fuel = 0;
    int energyCapacity = 0;
    int fuelCapacity = 0;
    std::vector<UpdateTrophies> trophies;
};
MX_JSON_RECORD(PostUpdatableCurrenciesDTO, coins, gems, energy, fuel, energyCapacity, fuelCapacity, trophies)

}  // namespace mx
