#pragma once

#include "engine/bundles/Sprite.h"

#include <memory>

namespace engine {

// The sprites a selectable with sprite-swap transition shows per state.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

}  // namespace engine
