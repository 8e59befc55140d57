#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "src/frame/IService.h"
#include "src/frame/Singleton.h"

namespace mx {

// Riders' pictures for the whole run: the profile picture of a social account, fetched by its id from
// the picture service and cached as a PNG file per side (the player's is userAvatar.png, the last
// opponent's opponentAvatar.png). A fetch first shows the cached picture (or the side's default), then
// the fetched one; every failure ends on the default.
class AvatarService : public Singleton<AvatarService>, public IServiceRigscript {
public:
    AvatarService() = default;
    AvatarService(const AvatarService&) = default;

    static constexpr const char* ConstPlayer = "userAvatar";
    static constexpr const char* ConstOpponent = "opponentAvatar";

    std::shared_ptr<engine::Texture2D> avatarPlayerDefault;
    std::shared_ptr<engine::Texture2D> avatarOpponentDefault;

    void Awake() override;

    // Fetches the picture of that account for the side into the image; the result is always cached.
    void SetAvatar(bool isPlayer, const std::string& socialId, engine::RawImage* target, bool cache);
    // The side's cached picture, else its default.
    std::shared_ptr<engine::Texture2D> GetAvatarFromCache(bool isPlayer);
    // Stops every fetch: the targets keep what they show and nothing is written.
    void Cancel();

    static std::string GetCacheName(bool isPlayer) { return isPlayer ? ConstPlayer : ConstOpponent; }
    std::shared_ptr<engine::Texture2D> GetDefaultAvatar(bool isPlayer) const;
    static std::string CachePath(const std::string& name);
    std::shared_ptr<engine::Texture2D> CheckInCache(const std::string& name) const;
    std::shared_ptr<engine::Texture2D> GetTextureFromCache(const std::string& name,
                                                           std::shared_ptr<engine::Texture2D> fallback) const;
    void CacheAvatar(const std::string& name) const;

    const std::shared_ptr<engine::Texture2D>& actualAvatar() const { return _actualAvatar; }

private:
    engine::Routine Fetch(bool isPlayer, std::string socialId, engine::Ref<engine::RawImage> target);

    std::shared_ptr<engine::Texture2D> _actualAvatar;
};

}  // namespace mx
