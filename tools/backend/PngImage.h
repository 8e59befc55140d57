#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Minimal PNG writer for the stand-in flag and profile-picture services: 8-bit RGBA, one zlib stream.
class PngImage {
public:
    // `rgba` holds width * height * 4 bytes. Empty text on bad sizes.
    static std::string Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
    // A square picture whose colours derive from `seed`, so each country or player gets a stable image.
    static std::string Placeholder(std::string_view seed, int size);
};

}  // namespace backend
