#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace mx {

// One equipment of a customizable object, which is one style: its slot (Type), brand, price and the
// bundle with its palettes. ColorPalette, when present (even empty), also makes it a colour palette
// tinting PaintedModels (none or empty: ModelName).
struct EquipmentDto {
    int Id = 0;
    std::string Name;
    std::string BundleName;
    std::string ModelName;
    int Type = 0;
    int Brand = 0;
    int Cost = 0;
    int CostCategory = 0;  // 1 gems, anything else coins
    int Unlocked = 0;      // 1 owned from the start
    std::string PairRoot;
    std::vector<std::string> Groups;
    std::optional<std::string> ColorPalette;
    std::optional<std::vector<std::string>> PaintedModels;
    std::vector<std::string> UniqueList;

    EquipmentDto Clone() const { return *this; }
};

MX_JSON_RECORD(EquipmentDto, Id, Name, BundleName, ModelName, Type, Brand, Cost, CostCategory, Unlocked, PairRoot,
               Groups, ColorPalette, PaintedModels, UniqueList)

}  // namespace mx
