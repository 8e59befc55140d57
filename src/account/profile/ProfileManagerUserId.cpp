#include "src/account/profile/ProfileManagerUserId.h"

#include "engine/core/Object.h"
#include "src/account/profile/ProfileManager.h"

namespace mx {

std::optional<int> ProfileManagerUserId::UserId() const {
    // Only a running profile manager knows an id: asking must not start one (and its service-list fetch).
    const ProfileManager* manager = engine::Object::FindObjectOfType<ProfileManager>();
    if (manager == nullptr) return std::nullopt;
    return manager->UserId();
}

}  // namespace mx
