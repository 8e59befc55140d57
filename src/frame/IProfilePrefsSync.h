#pragma once

#include <string>

namespace mx {

// What the bought-item updater needs of the profile manager: record a bought key in the synced set,
// and upload the profile.
class IProfilePrefsSync {
public:
    virtual ~IProfilePrefsSync() = default;
    virtual void UpdateBoughtPrefs(const std::string& key) = 0;
    virtual void SaveToServer() = 0;
};

}  // namespace mx
