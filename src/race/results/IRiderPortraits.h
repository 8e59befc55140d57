#pragma once

#include <memory>

#include "src/frame/IService.h"

namespace engine {
class Texture2D;
}

namespace mx {

// The riders' cached pictures for the result panels ("userAvatar", "opponentAvatar"); the social
// avatars answer, registered by the composition root. Null: no picture.
class IRiderPortraits : public IService {
public:
    virtual std::shared_ptr<engine::Texture2D> Avatar(bool isPlayer) = 0;
};

}  // namespace mx
