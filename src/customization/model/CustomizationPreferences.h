#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/customization/model/CustomizableItem.h"
#include "src/replays/ICustomizePrefsSource.h"

namespace mx {

// The synced preferences of one controller's tree: its own MX/FMX details flag, then each item's, in
// item order; nothing for a ghost. What the profile sync uploads and a posted replay carries.
class CustomizationPreferences : public ICustomizePrefsSource {
public:
    CustomizationPreferences(std::string controllerId, bool ghost,
                             std::vector<std::shared_ptr<CustomizableItem>> items);

    std::vector<Preference> GetPreferences() const override;
    std::vector<std::vector<Preference>> GetItemsPreferences() const override;

private:
    std::string _controllerId;
    bool _ghost = false;
    std::vector<std::shared_ptr<CustomizableItem>> _items;
};

}  // namespace mx
