#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tools::equipment {

struct Rgb {
    std::uint8_t r = 255, g = 255, b = 255;
};

// The textures of the equipment, drawn from a pattern and colours so no image is kept in the
// repository. Each writes one PNG; false when it cannot be written.
class EquipmentArt {
public:
    static constexpr int Side = 16;

    // "RRGGBB" with an optional "#"; false for anything else.
    static bool ParseHex(const std::string& text, Rgb& out);

    // pattern: "Plain", "Stripe" or "Check" (anything else draws plain); accent is the second colour.
    static bool Albedo(const std::filesystem::path& file, const std::string& pattern, Rgb main, Rgb accent);
    static bool Occlusion(const std::filesystem::path& file, const std::string& pattern);
    static bool Metallic(const std::filesystem::path& file, std::uint8_t metal, std::uint8_t smooth);
    static bool Normal(const std::filesystem::path& file, const std::string& pattern);
    // A flat swatch with a frame, the menus' picture of a palette or brand.
    static bool Swatch(const std::filesystem::path& file, Rgb fill, Rgb frame);
};

}  // namespace tools::equipment
