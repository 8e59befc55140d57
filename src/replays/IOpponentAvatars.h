#pragma once
// What the opponent search needs of the riders' pictures (the avatar service owns them): a fetch of a
// side's picture into an image, the stop of every fetch, and the player's current picture.
#include <memory>
#include <string>

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

namespace mx {

class IOpponentAvatars {
public:
    virtual ~IOpponentAvatars() = default;
    // Shows the side's cached picture (or its default) in the image, then the fetched one.
    virtual void SetAvatar(bool isPlayer, const std::string& socialId, engine::RawImage* target) = 0;
    // Stops every fetch; the images keep what they show.
    virtual void Cancel() = 0;
    // The player's current picture; null when there is none yet.
    virtual std::shared_ptr<engine::Texture2D> PlayerAvatar() const = 0;
};

}  // namespace mx
