#pragma once

#include <span>

#include "engine/codec/Bytes.h"
#include "engine/codec/CodecResult.h"
#include "engine/codec/RgbaTexture.h"

namespace engine::codec {

// PNG files to and from RGBA textures through libpng.
class Png {
public:
    // Images above this many pixels per side are refused, so a hostile header cannot make us
    // allocate gigabytes.
    static constexpr int kMaxSide = 16384;

    // Any PNG colour type and bit depth, converted to 8-bit RGBA.
    static CodecResult<RgbaTexture> Decode(std::span<const std::uint8_t> file);
    static CodecResult<Bytes> Encode(const RgbaTexture& texture);
};

}  // namespace engine::codec
