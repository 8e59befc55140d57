#pragma once

#include "src/account/profile/ILevelMenus.h"

namespace mx {

// The synced sets' view of the level menus (MenuLevels::Instance()) and their multiplayer play mode.
class MenuLevelsSync : public ILevelMenus {
public:
    bool IsInitialize() const override;
    std::vector<Preference> GetBoughtedPreferences() const override;
    void SyncBought(bool& hasChanged, std::map<std::string, std::string>& serverPrefs) override;
};

}  // namespace mx
