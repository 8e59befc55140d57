#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/codec/CodecResult.h"

namespace engine::codec {

// gzip members (RFC 1952) through zlib.
class Gzip {
public:
    static constexpr int kDefaultLevel = -1;  // zlib's default level

    // One complete gzip member holding the input.
    static CodecResult<Bytes> Compress(std::span<const std::uint8_t> input, int level = kDefaultLevel);

    // The whole decompressed content. Fails on a bad header, corrupt or truncated data, trailing
    // garbage, or when the output would grow beyond maxSize bytes (so a hostile stream cannot
    // exhaust memory). Concatenated members are read one after another.
    static CodecResult<Bytes> Decompress(std::span<const std::uint8_t> input, std::size_t maxSize);

    // Exactly `size` bytes: inflation stops once `size` bytes are produced or the compressed data
    // ends, whichever comes first; bytes not produced stay zero. This is the fixed-length read of
    // length-prefixed blocks. Fails on a bad header or corrupt data.
    static CodecResult<Bytes> DecompressFixed(std::span<const std::uint8_t> input, std::size_t size);
    // The same, as text (a length-prefixed block holding UTF-8), without a copy.
    static CodecResult<std::string> DecompressFixedText(std::span<const std::uint8_t> input, std::size_t size);
};

}  // namespace engine::codec
