#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/Sprite.h"

namespace mx::Data {

// Music, ambience and icon of the tracks drawn on the listed backgrounds.
struct LevelContent {
    std::vector<std::string> Backgrounds;  // background bundle names
    std::string PlaylistName;
    std::optional<std::string> AmbianceSound;  // none: no ambience
    std::shared_ptr<engine::Sprite> Icon;
};

}  // namespace mx::Data
