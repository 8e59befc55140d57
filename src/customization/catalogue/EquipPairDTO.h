#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace mx {

// A slot whose choice is copied onto other slots: MainName gives, PairNames receive (and are always
// hidden in the menus).
struct EquipPairDTO {
    std::string MainName;
    std::vector<std::string> PairNames;

    EquipPairDTO Clone() const { return *this; }
};

MX_JSON_RECORD(EquipPairDTO, MainName, PairNames)

}  // namespace mx
