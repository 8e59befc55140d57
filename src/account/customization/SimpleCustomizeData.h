#pragma once

#include <string>

namespace mx {

class ICustomizableStyle;

// The bought record of one style: its name, cost, cost category (1 gems, otherwise coins), bought flag
// (1 bought) and the style itself. StyleLink belongs to the controller that handed the record out and
// is valid while that controller lives.
struct SimpleCustomizeData {
    std::string Name;
    int Cost = 0;
    int CostCategory = 0;
    int Bought = 0;
    ICustomizableStyle* StyleLink = nullptr;
};

}  // namespace mx
