#pragma once

#include <memory>
#include <vector>

#include "src/customization/model/ColorPaletteItem.h"
#include "src/customization/model/EquipPair.h"
#include "src/customization/model/ModelPaletteItem.h"
#include "src/customization/model/TexturePaletteItem.h"
#include "src/customization/unpack/BrandPreview.h"
#include "src/customization/unpack/EquipType.h"

namespace mx {

// The unpacked catalogue of one controller: its slots by weight, brand previews by weight, pairings,
// and its texture, model and colour palettes. A controller builds its tree from a Clone, so the cached
// palettes are never bound to a controller.
struct CustomiztionControllerDTO {
    std::vector<EquipType> EquipTypes;
    std::vector<BrandPreview> Brands;
    std::vector<EquipPair> EquipPairs;
    std::vector<std::shared_ptr<TexturePaletteItem>> TexturePaletteItems;
    std::vector<std::shared_ptr<ModelPaletteItem>> ModelPaletteItems;
    std::vector<std::shared_ptr<ColorPaletteItem>> ColorPaletteItems;

    CustomiztionControllerDTO Clone() const;
};

}  // namespace mx
