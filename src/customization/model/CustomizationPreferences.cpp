/*
 * Gathers a controller's own flag and its items' settings from the store at the moment of the
 * call, so the result is a snapshot that later choices do not change.
 */
#include "src/customization/model/CustomizationPreferences.h"

#include "src/customization/model/CustomizationPrefs.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

CustomizationPreferences::CustomizationPreferences(std::string controllerId, bool ghost,
                                                   std::vector<std::shared_ptr<CustomizableItem>> items)
    : _controllerId(std::move(controllerId)), _ghost(ghost), _items(std::move(items)) {}

std::vector<Preference> CustomizationPreferences::GetPreferences() const {
    if (_ghost) return {};
    const std::string key = PrefsKeys::GetMxFmxBikeDetails(_controllerId);
    // The entry is present even when nothing is stored; its value is then empty text.
    return {Preference(key, CustomizationPrefs::IntText(key, false), PreferenceType::Int)};
}

std::vector<std::vector<Preference>> CustomizationPreferences::GetItemsPreferences() const {
    std::vector<std::vector<Preference>> result;
    if (_ghost) return result;
    // An item without preferences still adds its empty list, which keeps positions in line with
    // _items.
    for (const auto& item : _items) result.push_back(item->GetPreferences());
    return result;
}

}  // namespace mx
