/*
 * Answers portrait requests from the avatar service's cache, or with null while no service
 * instance exists.
 */
#include "app/root/bind/AvatarRiderPortraits.h"

#include "src/social/avatars/AvatarService.h"

namespace mx::root {

std::shared_ptr<engine::Texture2D> AvatarRiderPortraits::Avatar(bool isPlayer) {
    AvatarService* avatars = AvatarService::Instance();
    return avatars != nullptr ? avatars->GetAvatarFromCache(isPlayer) : nullptr;
}

}  // namespace mx::root
