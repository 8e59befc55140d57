#pragma once

#include <memory>
#include <string>

#include "engine/bundles/Sprite.h"

namespace mx {

// A brand name with its preview picture.
struct BrandPreview {
    std::string Name;
    std::shared_ptr<engine::Sprite> Sprite;
};

}  // namespace mx
