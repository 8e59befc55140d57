#pragma once

#include "engine/json/JsonRecord.h"

namespace mx {

struct WeeklyPayout {
    int coins = 0;
    int gems = 0;
    int fuel = 0;
    int energy = 0;
};
MX_JSON_RECORD(WeeklyPayout, coins, gems, fuel, energy)

}  // namespace mx
