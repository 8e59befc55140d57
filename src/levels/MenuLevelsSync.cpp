/*
 * Forwards the synced sets' calls to the multiplayer play mode of the level menus. The play mode
 * is looked up again on each call, so no pointer is kept across a catalogue rebuild. Until it
 * exists, the preferences come back empty and SyncBought leaves both its arguments untouched.
 */
#include "src/levels/MenuLevelsSync.h"

#include "src/levels/LevelsPlayMode.h"
#include "src/levels/MenuLevels.h"

namespace mx {

namespace {

LevelsPlayMode* Multiplayer() {
    MenuLevels* menus = MenuLevels::Instance();
    if (menus == nullptr || !menus->IsInitialize()) return nullptr;
    return menus->Multiplayer().get();
}

}  // namespace

bool MenuLevelsSync::IsInitialize() const {
    return Multiplayer() != nullptr;
}

std::vector<Preference> MenuLevelsSync::GetBoughtedPreferences() const {
    LevelsPlayMode* multiplayer = Multiplayer();
    return multiplayer != nullptr ? multiplayer->GetBoughtedPreferences() : std::vector<Preference>();
}

void MenuLevelsSync::SyncBought(bool& hasChanged, std::map<std::string, std::string>& serverPrefs) {
    if (LevelsPlayMode* multiplayer = Multiplayer()) multiplayer->SyncBought(hasChanged, serverPrefs);
}

}  // namespace mx
