#pragma once

#include <string>

namespace mx {

// A slot of an unpacked catalogue.
struct EquipType {
    int Id = 0;
    std::string Name;
    std::string ViewName;
    int Weight = 0;
    int Hidden = 0;
};

}  // namespace mx
