#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One entry of a bundle's palette list: the palette's id (its PaletteIndex), the equipment it belongs
// to, its shown name ("none" on a texture palette: show the part, leave the materials), the stem of its
// asset names and, for texture palettes, an albedo map of its own.
struct BasePaletteItemDTO {
    int Id = 0;
    int EquipFk = 0;
    std::string Name;
    std::string TextureName;
    std::string Albedo;
};

MX_JSON_RECORD(BasePaletteItemDTO, Id, EquipFk, Name, TextureName, Albedo)

}  // namespace mx
