/*
 * Builds customization trees from the leaves up: palettes are made first, grouped into styles that
 * bind them to an owner, and the styles are grouped into an item's brands. The upper steps take
 * names and numbers from the first palette they are given, so the palette list, the brand list and
 * the first brand's style list must not be empty.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/customization/model/ColorPaletteItem.h"
#include "src/customization/model/CustomizableItem.h"
#include "src/customization/model/ModelPaletteItem.h"
#include "src/customization/model/TexturePaletteItem.h"

namespace mx::test {

// Palettes and trees made by hand, as the controller will group them.
template <class T>
std::shared_ptr<T> Palette(int paletteIndex, int equipFk, const std::string& item, const std::string& model = {},
                           int bought = 1) {
    auto palette = std::make_shared<T>();
    palette->PaletteIndex = paletteIndex;
    palette->EquipFk = equipFk;
    palette->ModelName = model;
    // Palette(1, 10, "Helmet") gets the style name "Style10" and the palette name "P1", so
    // palettes with the same equipFk share a style name.
    palette->Names = Names{item, "Korvo", "Style" + std::to_string(equipFk), "P" + std::to_string(paletteIndex)};
    palette->StyleBought = bought;
    return palette;
}

inline std::shared_ptr<CustomizableStyle> Style(std::vector<std::shared_ptr<CustomizableEndPoint>> palettes,
                                                ICustomizationOwner* owner) {
    for (const auto& palette : palettes) palette->Init(owner);
    // The name is copied out first, because the next statement moves the palettes away.
    const std::string name = palettes.front()->Names.StyleName;
    return std::make_shared<CustomizableStyle>(name, nullptr, std::move(palettes));
}

// An item of the given brands, each a list of styles.
inline std::shared_ptr<CustomizableItem> Item(const std::string& prefix,
                                              std::vector<std::vector<std::shared_ptr<CustomizableStyle>>> brands) {
    const CustomizableEndPoint* first = brands.front().front()->GetPalette(0);
    auto item = std::make_shared<CustomizableItem>(first->EquipFk, first->Names.ObjectName, prefix, "", false);
    int index = 0;
    for (auto& styles : brands) {
        // Brands are named by position, "Brand0", "Brand1" and so on, and not after the brand name
        // stored in their palettes.
        item->Brands.push_back(CustomizableBrand{"Brand" + std::to_string(index++), nullptr, std::move(styles)});
    }
    return item;
}

}  // namespace mx::test
