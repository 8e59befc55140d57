#pragma once

#include <memory>
#include <string>

#include "engine/bundles/Sprite.h"

namespace mx::Data {

// The flag shown beside the languages whose short names CountryName contains.
struct LocalizationFlags {
    std::string CountryName;
    std::shared_ptr<engine::Sprite> Icon;
};

}  // namespace mx::Data
