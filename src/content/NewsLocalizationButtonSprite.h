#pragma once

#include <memory>
#include <string>

#include "engine/bundles/Sprite.h"

namespace mx::Data {

// The news button's image for one system language.
struct NewsLocalizationButtonSprite {
    std::string Language;  // the system language's name, e.g. "English"
    std::shared_ptr<engine::Sprite> Sprite;
};

}  // namespace mx::Data
