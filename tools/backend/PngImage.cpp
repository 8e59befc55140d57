/*
 * Paints a two-band picture from the first six bytes of the seed's MD5 digest, so equal seeds give
 * equal pixels, and encodes it as PNG.
 */
#include "tools/backend/PngImage.h"

#include "engine/codec/Md5.h"
#include "engine/codec/Png.h"

namespace backend {

std::string PngImage::Placeholder(std::string_view seed, int size) {
    if (size <= 0 || size > 4096) return {};
    const auto digest = engine::codec::Md5::Hash(seed);
    engine::codec::RgbaTexture picture;
    picture.width = size;
    picture.height = size;
    picture.pixels.resize(picture.ExpectedSize());
    for (int y = 0; y < size; ++y) {
        // Halving rounds down: at size 5, rows 0 and 1 are top and rows 2 to 4 bottom.
        const std::uint8_t* colour = y < size / 2 ? &digest[0] : &digest[3];  // top half, bottom half
        for (int x = 0; x < size; ++x) {
            // Four bytes a pixel, row by row: at size 4, x=1, y=2 starts at byte 36.
            auto* p = &picture.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                       static_cast<std::size_t>(x)) *
                                      4];
            p[0] = colour[0];
            p[1] = colour[1];
            p[2] = colour[2];
            p[3] = 255;
        }
    }
    auto file = engine::codec::Png::Encode(picture);
    if (!file) return {};
    return engine::codec::ToText(file.value());
}

}  // namespace backend
