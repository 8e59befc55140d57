#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// A slot (equip type). Name equals the slot's root part in the model. Hidden: 1 always hidden, 2 always
// hidden unless made of colour palettes, anything else shown.
struct EquipTypeDTO {
    int Id = 0;
    std::string Name;
    std::string ViewName;
    int Weight = 0;
    int Hidden = 0;

    EquipTypeDTO Clone() const { return *this; }
};

MX_JSON_RECORD(EquipTypeDTO, Id, Name, ViewName, Weight, Hidden)

}  // namespace mx
