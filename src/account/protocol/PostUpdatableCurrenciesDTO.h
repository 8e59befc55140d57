#pragma once

#include <optional>
#include <string>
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
    // The game's id of the balance and capacity change: the service applies one sent again once (null:
    // applied each time). The trophy results carry their own ids.
    std::optional<std::string> id;
};
MX_JSON_RECORD(PostUpdatableCurrenciesDTO, coins, gems, energy, fuel, energyCapacity, fuelCapacity, trophies, id)

}  // namespace mx
