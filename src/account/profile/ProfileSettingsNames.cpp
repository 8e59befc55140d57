#include "src/account/profile/ProfileSettingsNames.h"

#include "engine/core/Object.h"
#include "src/account/profile/ProfileManager.h"

namespace mx {

std::optional<ISettingsProfile::Names> ProfileSettingsNames::RunningNames() const {
    const ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>();
    if (profile == nullptr) return std::nullopt;
    return Names{profile->Nickname, profile->InstNickname.value_or("")};
}

}  // namespace mx
