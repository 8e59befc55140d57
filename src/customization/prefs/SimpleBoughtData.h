#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One entry of a controller's defaults file: a style (controller id + "_" + equipment id) with its
// price, currency (1 gems, else coins) and whether it is owned from the start.
struct SimpleBoughtData {
    std::string Name;
    int Cost = 0;
    int CostCategory = 0;
    int Bought = 0;
};

MX_JSON_RECORD(SimpleBoughtData, Name, Cost, CostCategory, Bought)

}  // namespace mx
