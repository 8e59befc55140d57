#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/customization/unpack/BasePaletteItemDTO.h"

namespace mx {

// The palette list "palette_items_<controller id>" of an equipment bundle (the texture list's key is
// spelled as the bundles have it).
struct PaletteItemsDTO {
    std::vector<BasePaletteItemDTO> TexurePaletteItems;
    std::vector<BasePaletteItemDTO> ModelPaletteItems;
};

MX_JSON_RECORD(PaletteItemsDTO, TexurePaletteItems, ModelPaletteItems)

}  // namespace mx
