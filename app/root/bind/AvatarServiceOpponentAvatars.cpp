/*
 * Connects the opponent search's pictures to the avatar service, fetching its instance on each
 * call so that a missing service turns every request into a no-op or a null picture.
 */
#include "app/root/bind/AvatarServiceOpponentAvatars.h"

#include "engine/ui/RawImage.h"
#include "src/social/avatars/AvatarService.h"

namespace mx::root {

void AvatarServiceOpponentAvatars::SetAvatar(bool isPlayer, const std::string& socialId, engine::RawImage* target) {
    AvatarService* avatars = AvatarService::Instance();
    // With no service the target keeps whatever texture it already shows.
    if (target == nullptr || avatars == nullptr) return;
    // Without a social account there is nothing to fetch: the side's cached picture or its default.
    if (socialId.empty()) {
        target->set_texture(avatars->GetAvatarFromCache(isPlayer));
        return;
    }
    avatars->SetAvatar(isPlayer, socialId, target, true);
}

void AvatarServiceOpponentAvatars::Cancel() {
    if (AvatarService* avatars = AvatarService::Instance()) avatars->Cancel();
}

// Reads the service's current avatar, not the cached picture that SetAvatar uses for an empty id.
std::shared_ptr<engine::Texture2D> AvatarServiceOpponentAvatars::PlayerAvatar() const {
    AvatarService* avatars = AvatarService::Instance();
    return avatars != nullptr ? avatars->actualAvatar() : nullptr;
}

}  // namespace mx::root
