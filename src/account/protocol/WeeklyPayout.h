#pragma once

#include <optional>

#include "engine/json/JsonRecord.h"

namespace mx {

struct WeeklyPayout {
    int coins = 0;
    int gems = 0;
    int fuel = 0;
    int energy = 0;
    // The league week the payout is for; a service that does not name it pays for the week before.
    std::optional<int> week;
};
MX_JSON_RECORD(WeeklyPayout, coins, gems, fuel, energy, week)

}  // namespace mx
