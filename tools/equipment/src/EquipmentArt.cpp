/*
 * Draws the small square equipment textures in code and saves them as PNG files. Each public
 * drawing method passes a colour function to Write, which calls it for every pixel, encodes the
 * result and stores it. The patterned maps all ask Accent which cells are raised or coloured, so
 * their cells line up when the maps are used together.
 */
#include "tools/equipment/src/EquipmentArt.h"

#include <fstream>
#include <functional>

#include "engine/codec/Png.h"
#include "engine/codec/RgbaTexture.h"

namespace tools::equipment {

namespace {

// Stripe makes bands three rows high, starting with accent: rows 0 to 2 are accent, 3 to 5 are
// not. Check uses 4 by 4 cells: (0,0) is accent, (4,0) is not, (4,4) is again.
bool Accent(const std::string& pattern, int x, int y) {
    if (pattern == "Stripe") return (y / 3) % 2 == 0;
    if (pattern == "Check") return ((x / 4) + (y / 4)) % 2 == 0;
    return false;
}

// Pixels go in row by row as four bytes with full alpha. Encoding comes before the file is opened,
// so a failed encode leaves an existing file as it was.
bool Write(const std::filesystem::path& file, const std::function<Rgb(int x, int y)>& pixel) {
    engine::codec::RgbaTexture texture;
    texture.width = EquipmentArt::Side;
    texture.height = EquipmentArt::Side;
    texture.pixels.reserve(texture.ExpectedSize());
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            const Rgb c = pixel(x, y);
            texture.pixels.insert(texture.pixels.end(), {c.r, c.g, c.b, 255});
        }
    }
    auto encoded = engine::codec::Png::Encode(texture);
    if (!encoded) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.value().data()),
              static_cast<std::streamsize>(encoded.value().size()));
    return static_cast<bool>(out);
}

// Gives -1 for a character that is not a hex digit, which ParseHex tests before combining digits.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Two digits make one byte, so "#1A2B3C" gives 26, 43, 60. The short three-digit form fails the
// length test, and out is written only on success.
bool EquipmentArt::ParseHex(const std::string& text, Rgb& out) {
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (digits.size() != 6) return false;
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        const int high = Hex(digits[2 * i]), low = Hex(digits[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = high * 16 + low;
    }
    out = Rgb{static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
              static_cast<std::uint8_t>(bytes[2])};
    return true;
}

bool EquipmentArt::Albedo(const std::filesystem::path& file, const std::string& pattern, Rgb main, Rgb accent) {
    return Write(file, [&](int x, int y) { return Accent(pattern, x, y) ? accent : main; });
}

bool EquipmentArt::Occlusion(const std::filesystem::path& file, const std::string& pattern) {
    // Seams between pattern cells are a little darker.
    return Write(file, [&](int x, int y) {
        // Compares with the right and lower neighbour, so the dark line is one pixel wide on the
        // near side of a seam: row 2 for Stripe. At the border the neighbour lies outside the
        // picture, which is fine because Accent is plain arithmetic. Plain has no seams and stays
        // white.
        const bool seam =
            Accent(pattern, x, y) != Accent(pattern, x + 1, y) || Accent(pattern, x, y) != Accent(pattern, x, y + 1);
        const std::uint8_t v = seam ? 200 : 255;
        return Rgb{v, v, v};
    });
}

bool EquipmentArt::Metallic(const std::filesystem::path& file, std::uint8_t metal, std::uint8_t smooth) {
    return Write(file, [&](int, int) { return Rgb{metal, metal, smooth}; });
}

// In the usual encoding, where 0 to 255 stands for -1 to 1, red 150 is a tilt of about 0.18 and
// 128 is almost none.
bool EquipmentArt::Normal(const std::filesystem::path& file, const std::string& pattern) {
    // Flat, with the accent cells raised slightly to the right.
    return Write(file, [&](int x, int y) { return Accent(pattern, x, y) ? Rgb{150, 128, 250} : Rgb{128, 128, 255}; });
}

bool EquipmentArt::Swatch(const std::filesystem::path& file, Rgb fill, Rgb frame) {
    return Write(file, [&](int x, int y) {
        const bool edge = x == 0 || y == 0 || x == Side - 1 || y == Side - 1;
        return edge ? frame : fill;
    });
}

}  // namespace tools::equipment
