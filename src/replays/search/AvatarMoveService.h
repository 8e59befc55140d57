#pragma once
// The opponent search's reel: two pictures moving up in turn, each wrapping below the other when it
// has climbed one step, taking a new random picture on each wrap. Slowing while searching, slower still
// once the stop is asked; after the stop it wraps once more, then places the found opponent's picture
// and halts when that picture reaches the centre. Stepped each frame by the search's active state.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

namespace mx {

class AvatarMoveService {
public:
    using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;

    AvatarMoveService(engine::RawImage* opponentAvatar1, engine::RawImage* opponentAvatar2, float speed,
                      float speedRate, Textures allTextures, float avatartHeight,
                      engine::RawImage* opponentAvatarFinal);

    void Update();
    void Pause() { isPause = true; }
    void Resume() { isPause = false; }
    // Asks the stop: the next wrap takes a random picture, the one after it the final picture.
    void StopMoving();
    void DisableMoving() { isDisabled = true; }

    float Speed() const { return _speed; }
    float SpeedRate() const { return _speedRate; }
    // The reel image chosen to show the final picture; null until it is placed.
    engine::RawImage* TargetAvatar() const { return _opponentTargetAvatar.Get(); }

    bool isStopMoving = false;
    bool isNextAvatar = false;
    bool isFinalAvatarSetted = false;
    bool isDisabled = false;
    bool isPause = false;

    // A picture of the list that differs from both shown pictures. With fewer than three distinct
    // pictures there may be none: then one that differs from the image's own, else its own again.
    static std::shared_ptr<engine::Texture2D> NextPicture(const Textures& all,
                                                          const std::shared_ptr<engine::Texture2D>& own,
                                                          const std::shared_ptr<engine::Texture2D>& other);

private:
    // When the upper image has climbed a full step it goes below the other; true when it wrapped.
    bool Wrap(engine::RawImage* upper, engine::RawImage* lower);
    void NextAvatar(engine::RawImage* jumped, engine::RawImage* other);

    engine::Ref<engine::RawImage> _opponentAvatar1;
    engine::Ref<engine::RawImage> _opponentAvatar2;
    engine::Ref<engine::RawImage> _opponentAvatarFinal;
    engine::Ref<engine::RawImage> _opponentTargetAvatar;
    float _speed = 50.0f;
    float _speedRate = 1.0f;
    Textures _allTextures;
    float _avatartHeight = 170.39f;
};

}  // namespace mx
