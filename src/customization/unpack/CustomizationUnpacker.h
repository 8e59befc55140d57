#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/bundles/Sprite.h"
#include "engine/core/Routine.h"
#include "src/content/holders/BundleUnpacker.h"
#include "src/customization/catalogue/CustomizatorDTO.h"
#include "src/customization/model/ModelPaletteItem.h"
#include "src/customization/model/TexturePaletteItem.h"
#include "src/customization/unpack/PaletteItemsDTO.h"

namespace mx {

// Reads the palette lists of one customizable object from its equipment bundles, joins them with the
// catalogue's equipments, brands and slots and makes the texture and model palettes with their art.
class CustomizationUnpacker {
public:
    // Bundle name to its palette list, in the order the lists were read.
    using BundlePairs = std::vector<std::pair<std::string, PaletteItemsDTO>>;
    using Done = std::function<void(std::vector<std::shared_ptr<TexturePaletteItem>>,
                                    std::vector<std::shared_ptr<ModelPaletteItem>>)>;

    // The built-in "BrandPreviewQuor_white" sprite (looked up again while missing); null without it.
    static std::shared_ptr<engine::Sprite> GetDefaultBrand();
    // Whether any bundle the catalogue lists for the object is not current in the bundle catalogue.
    static bool AnyEquipBundleNotUpdated(const std::string& controllerId);
    // The palette lists, those of "default_" bundles first; a bundle whose list cannot be read gets no
    // entry (logged) and is tried again for the next equipment naming it.
    static BundlePairs GetPaletteItemsBundlePairs(BundleUnpacker& unpacker, const std::string& controllerId,
                                                  const std::vector<EquipmentDto>& equipments);
    // Over several frames: the rider first preloads every texture and sprite of "equip_pack". Palettes
    // of equipments whose brand or slot the object lacks are left out.
    static engine::Routine UnpackPaletteItems(std::shared_ptr<BundleUnpacker> unpacker, BundlePairs pairs,
                                              CustomizatorDTO record, Done done);
};

}  // namespace mx
