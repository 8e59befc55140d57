#pragma once

#include "src/replays/IOpponentAvatars.h"

namespace mx::root {

// The opponent search's pictures through the avatar service (looked up at each call).
class AvatarServiceOpponentAvatars final : public IOpponentAvatars {
public:
    void SetAvatar(bool isPlayer, const std::string& socialId, engine::RawImage* target) override;
    void Cancel() override;
    std::shared_ptr<engine::Texture2D> PlayerAvatar() const override;
};

}  // namespace mx::root
