/*
 * Works out price, currency and ownership for the styles of a controller's tree.
 * GetCurrentStyleBoughtData lists the catalogue's values, ReadDefaults supplies the defaults, and
 * LoadShopData merges both with the stored flags and writes the outcome back into the palettes.
 */
#include "src/customization/prefs/StyleBoughtState.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "src/content/JsonSaveLoad.h"
#include "src/customization/model/CustomizationPrefs.h"

namespace mx {

std::vector<SimpleCustomizeData> StyleBoughtState::GetCurrentStyleBoughtData(
    const std::vector<std::shared_ptr<CustomizableItem>>& items) {
    std::vector<SimpleCustomizeData> result;
    for (const auto& item : items) {
        for (const CustomizableBrand& brand : item->Brands) {
            for (const auto& style : brand.Styles) {
                // The first palette speaks for its style, so a style needs at least one palette
                // here.
                const CustomizableEndPoint* first = style->GetPalette(0);
                result.push_back(SimpleCustomizeData{first->UniqStyleName(), style->Cost(), style->CostCategory(),
                                                     style->Bought(), style.get()});
            }
        }
    }
    return result;
}

std::vector<SimpleBoughtData> StyleBoughtState::ReadDefaults(std::string_view json) {
    auto defaults = JsonSaveLoad::JsonDecode<std::vector<SimpleBoughtData>>(json);
    if (!defaults) {
        engine::Debug::LogError("Customization: the styles' defaults file does not read; the catalogue's prices stay");
        // With an empty list LoadShopData finds no default, leaving stored flags and catalogue
        // prices to decide.
        return {};
    }
    return *defaults;
}

void StyleBoughtState::LoadShopData(const std::vector<std::shared_ptr<CustomizableItem>>& items,
                                    const std::vector<SimpleBoughtData>& defaults, bool ghost) {
    for (const SimpleCustomizeData& data : GetCurrentStyleBoughtData(items)) {
        // The link is a plain pointer into the tree, valid here because items keeps the styles
        // alive through the loop.
        auto* style = static_cast<CustomizableStyle*>(data.StyleLink);
        // Matched by exact name; if a name occurs twice, the first entry counts.
        const auto found = std::find_if(defaults.begin(), defaults.end(),
                                        [&](const SimpleBoughtData& d) { return d.Name == data.Name; });
        const SimpleBoughtData* fallback = found != defaults.end() ? &*found : nullptr;
        int cost = data.Cost, category = data.CostCategory, bought = data.Bought;
        const std::string key = style->GetBoughtKey();
        // The stored flag outranks the default's, but the price still follows the default: with 1
        // stored and a default of Cost 500, Bought 0, the style ends at cost 500 and bought 1.
        if (CustomizationPrefs::Has(key, ghost)) {
            bought = CustomizationPrefs::GetInt(key, 0, ghost);
            if (fallback) {
                cost = fallback->Cost;
                category = fallback->CostCategory;
            }
        } else if (fallback) {
            cost = fallback->Cost;
            category = fallback->CostCategory;
            bought = fallback->Bought;
        }
        // Written to each palette of the style, so they all agree on price and ownership.
        for (int i = 0; i < style->PalettesLength(); ++i) {
            CustomizableEndPoint* palette = style->GetPalette(i);
            palette->StyleCost = cost;
            palette->StyleCostCategory = category;
            palette->StyleBought = bought;
        }
    }
}

}  // namespace mx
