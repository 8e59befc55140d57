#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/account/customization/SimpleCustomizeData.h"
#include "src/customization/model/CustomizableItem.h"
#include "src/customization/prefs/SimpleBoughtData.h"

namespace mx {

// The bought state of every style of a controller's tree.
class StyleBoughtState {
public:
    StyleBoughtState() = delete;

    // One record per style of every item and brand, in tree order, named after its bought key's stem.
    static std::vector<SimpleCustomizeData> GetCurrentStyleBoughtData(
        const std::vector<std::shared_ptr<CustomizableItem>>& items);
    // The defaults file's entries; a text that does not read gives none (logged).
    static std::vector<SimpleBoughtData> ReadDefaults(std::string_view json);
    // Each style takes its bought flag from its stored bought key (a ghost's from the override table)
    // and its price from its default; without a stored key, everything from its default; without
    // either, the catalogue's values stay.
    static void LoadShopData(const std::vector<std::shared_ptr<CustomizableItem>>& items,
                             const std::vector<SimpleBoughtData>& defaults, bool ghost);
};

}  // namespace mx
