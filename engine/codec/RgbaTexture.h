#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::codec {

// A decoded image: 8-bit RGBA, 4 bytes per pixel, rows stored top row first (the order of the
// image file), no padding between rows.
struct RgbaTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::size_t ExpectedSize() const {
        return width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 : 0;
    }
    bool IsValid() const { return width > 0 && height > 0 && pixels.size() == ExpectedSize(); }
};

}  // namespace engine::codec
