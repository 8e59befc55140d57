#pragma once

#include <memory>

#include "engine/bundles/Sprite.h"

namespace mx {

// The pictures of one palette; the sprites belong to the bundles they came from.
struct Previews {
    std::shared_ptr<engine::Sprite> PalettePreview;
    std::shared_ptr<engine::Sprite> StylePreview;

    Previews Clone() const { return *this; }
};

}  // namespace mx
