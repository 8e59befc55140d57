#pragma once

#include "src/race/results/IRiderPortraits.h"

namespace mx::root {

// The result panels' pictures from the social avatars' cache.
class AvatarRiderPortraits final : public IRiderPortraits {
public:
    std::shared_ptr<engine::Texture2D> Avatar(bool isPlayer) override;
};

}  // namespace mx::root
