#pragma once

#include <vector>

#include "src/account/protocol/Preference.h"

namespace mx {

// One customization controller as the replays see it: the synced preferences of the controller
// itself, and those of each of its customizable items in the controller's item order.
class ICustomizePrefsSource {
public:
    virtual ~ICustomizePrefsSource() = default;
    virtual std::vector<Preference> GetPreferences() const = 0;
    virtual std::vector<std::vector<Preference>> GetItemsPreferences() const = 0;
};

}  // namespace mx
