#pragma once

#include <string>

#include "engine/render/Texture2D.h"

namespace mx {

// The jersey's number and name drawn straight into a texture's pixels with a small block font, for a
// capture that came back empty (no renderer, as in a headless run): the number large in the upper
// half, the name in a band below it, white over the clear jersey.
class JerseyTextPixels {
public:
    JerseyTextPixels() = delete;

    // True when every pixel is fully clear.
    static bool IsClear(const engine::Texture2D& texture);
    // Draws the texts (the name upper-cased; characters without a glyph leave a gap) and applies.
    static void Draw(engine::Texture2D& texture, const std::string& number, const std::string& name);
};

}  // namespace mx
