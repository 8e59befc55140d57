#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/SpriteFrame.h"

namespace tools::bundler {

struct NamedSprite {
    std::string name;
    engine::SpriteFrame frame;
};

// Import settings of one PNG, read from its "<stem>.sprites.json" companion:
//   {"wrapMode": "clamp" | "repeat", "filterMode": "point" | "bilinear",
//    "pixelsPerUnit": 100,
//    "sprites": [{"name": "Left", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//                 "border": [l, b, r, t]}]}
// Rects are in pixels from the bottom-left corner. Without a companion, or without a
// "sprites" list, the texture gets one sprite of its own name covering all of it.
struct SpriteSheet {
    std::uint32_t wrapMode = 0;
    std::uint32_t filterMode = 1;
    std::vector<NamedSprite> sprites;

    static std::optional<SpriteSheet> Parse(std::string_view json, std::uint32_t width, std::uint32_t height,
                                            const std::string& textureName, std::string* error);
    static SpriteSheet Single(std::uint32_t width, std::uint32_t height, const std::string& textureName);
};

}  // namespace tools::bundler
