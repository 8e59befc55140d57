#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace mx {

// Colours of content records (sponsor banners, palettes) to and from hex text.
class ExtConverter {
public:
    ExtConverter() = delete;

    // "RRGGBB" from the 8-bit colour, upper-case hex; alpha is dropped.
    static std::string ColorToString(const engine::Color& color);

    // No text gives opaque white. A leading "#" is dropped, a short text is padded with "F" up to six
    // characters, characters past the sixth are ignored, alpha is 255. Downloaded content is not
    // trusted: a pair that is not hex is logged as an error and gives opaque white.
    static engine::Color StringToColor(std::string_view hex);
};

}  // namespace mx
