#pragma once

#include <string>
#include <vector>

namespace mx {

// The items (PairNames) that receive a copy of the choice made on the item Name.
struct EquipPair {
    std::string Name;
    std::vector<std::string> PairNames;
};

}  // namespace mx
