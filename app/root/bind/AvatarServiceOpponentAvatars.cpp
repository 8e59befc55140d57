#include "app/root/bind/AvatarServiceOpponentAvatars.h"

#include "src/social/avatars/AvatarService.h"

namespace mx::root {

void AvatarServiceOpponentAvatars::SetAvatar(bool isPlayer, const std::string& socialId, engine::RawImage* target) {
    if (target == nullptr) return;
    if (AvatarService* avatars = AvatarService::Instance()) avatars->SetAvatar(isPlayer, socialId, target, true);
}

void AvatarServiceOpponentAvatars::Cancel() {
    if (AvatarService* avatars = AvatarService::Instance()) avatars->Cancel();
}

std::shared_ptr<engine::Texture2D> AvatarServiceOpponentAvatars::PlayerAvatar() const {
    AvatarService* avatars = AvatarService::Instance();
    return avatars != nullptr ? avatars->actualAvatar() : nullptr;
}

}  // namespace mx::root
