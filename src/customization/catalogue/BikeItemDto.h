#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// A bike of the garage: its price, currency (1 gems, else coins) and ownership flags.
struct BikeItemDto {
    std::string Id;
    int Cost = 0;
    int CostCategory = 0;
    int Unlocked = 0;
    bool isAlwaysBought = false;
    bool isNew = false;

    BikeItemDto Clone() const { return *this; }
};

MX_JSON_RECORD(BikeItemDto, Id, Cost, CostCategory, Unlocked, isAlwaysBought, isNew)

}  // namespace mx
