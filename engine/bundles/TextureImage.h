#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Decoded pixels of a texture asset: 8-bit RGBA, rows stored bottom row first (the
// engine's texture convention; sprite rects count from the bottom-left corner too).
struct TextureImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t wrapMode = 0;    // 0 repeat, 1 clamp
    std::uint32_t filterMode = 1;  // 0 point, 1 bilinear
    std::vector<Color32> pixels;   // width * height
    // Set by a decode that may leave the pixels where they are stored, instead of `pixels`; valid
    // while the bundle's bytes are.
    std::span<const Color32> inPlace;
};

}  // namespace engine
