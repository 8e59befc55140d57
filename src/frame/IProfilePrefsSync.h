#pragma once

#include <string>

namespace mx {

// What the bought-item updater needs of the profile manager: record a bought key in the synced set (or
// take back one whose purchase was refunded), and upload the profile.
class IProfilePrefsSync {
public:
    virtual ~IProfilePrefsSync() = default;
    virtual void UpdateBoughtPrefs(const std::string& key) = 0;
    // A set that records nothing has nothing to take back.
    virtual void RemoveBoughtPrefs(const std::string& key) { (void)key; }
    virtual void SaveToServer() = 0;
};

}  // namespace mx
