/*
 * Reads the user id from the live profile manager, or gives no value when none is alive.
 */
#include "src/account/currency/ProfileManagerCurrencyUser.h"

#include "src/account/profile/ProfileManager.h"

namespace mx {

std::optional<int> ProfileManagerCurrencyUser::UserId() const {
    const ProfileManager* manager = ProfileManager::Instance();
    if (manager == nullptr) return std::nullopt;
    return manager->UserId();
}

}  // namespace mx
