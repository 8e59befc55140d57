/*
 * Converts between bottom-first pixel rows in memory and the top-first rows of a PNG, flipping in
 * both directions so a written image reads back in the same order. Failures are reported through
 * the return value, with the reason in `why` when the caller passes one.
 */
#include "engine/platform/FramePng.h"

#include <fstream>
#include <iterator>

#include "engine/codec/Png.h"

namespace engine::platform {

bool FramePng::Write(const std::filesystem::path& file, const FrameImage& image, std::string* why) {
    // The pixel count must match the dimensions exactly, since the copy below indexes by them
    // without further checks.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != size_t(image.width) * image.height) {
        if (why) *why = "no image to write";
        return false;
    }
    codec::RgbaTexture png;
    png.width = image.width;
    png.height = image.height;
    png.pixels.resize(png.ExpectedSize());
    for (int y = 0; y < image.height; ++y) {
        // With height 3, output row 0 comes from source row 2, the top of the picture.
        const Color32* row = image.pixels.data() + size_t(image.height - 1 - y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* out = png.pixels.data() + (size_t(y) * image.width + x) * 4;
            out[0] = row[x].r;
            out[1] = row[x].g;
            out[2] = row[x].b;
            out[3] = row[x].a;
        }
    }
    auto encoded = codec::Png::Encode(png);
    if (!encoded) {
        if (why) *why = encoded.error();
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.value().data()),
              static_cast<std::streamsize>(encoded.value().size()));
    // Closing flushes buffered bytes, so testing the stream afterwards catches a failed open,
    // write or flush in one place.
    out.close();
    if (!out) {
        if (why) *why = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::optional<FrameImage> FramePng::Read(const std::filesystem::path& file, std::string* why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (why) *why = "cannot read " + file.string();
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = codec::Png::Decode(bytes);
    if (!decoded) {
        if (why) *why = decoded.error();
        return std::nullopt;
    }
    const auto& png = decoded.value();
    FrameImage image;
    image.width = png.width;
    image.height = png.height;
    image.pixels.resize(size_t(png.width) * png.height);
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            // The same flip as in Write: image row 0 is taken from the last PNG row, at 4 bytes a
            // pixel.
            const std::uint8_t* p = png.pixels.data() + (size_t(png.height - 1 - y) * png.width + x) * 4;
            image.pixels[size_t(y) * png.width + x] = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    return image;
}

}  // namespace engine::platform
