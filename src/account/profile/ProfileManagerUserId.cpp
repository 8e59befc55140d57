#include "src/account/profile/ProfileManagerUserId.h"

#include "src/account/profile/ProfileManager.h"

namespace mx {

std::optional<int> ProfileManagerUserId::UserId() const {
    const ProfileManager* manager = ProfileManager::Instance();
    if (manager == nullptr) return std::nullopt;
    return manager->UserId();
}

}  // namespace mx
