#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/account/protocol/Preference.h"

namespace mx {

// What the synced sets and the login sync need of the level menus: whether they are initialized, and
// the practice unlocks of their multiplayer play mode. Implemented by the levels side and registered in
// the service container.
class ILevelMenus {
public:
    virtual ~ILevelMenus() = default;
    virtual bool IsInitialize() const = 0;
    // One {practice bought key, no value} per unlocked practice of the multiplayer divisions.
    virtual std::vector<Preference> GetBoughtedPreferences() const = 0;
    // Unlocks the practices whose keys are in serverPrefs (raising hasChanged for each newly unlocked)
    // and removes those keys.
    virtual void SyncBought(bool& hasChanged, std::map<std::string, std::string>& serverPrefs) = 0;
};

}  // namespace mx
