#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/CodecResult.h"

namespace mx {

// The replay text: the UTF-8 JSON of a replay, gzip-compressed, prefixed with its uncompressed byte
// count (signed 32-bit, little-endian) and Base64-encoded as one line. Shared with every other
// client through the game service, so the layout must not change.
//
//   std::string text = Compressor::Compress(json);
//   auto back = Compressor::Decompress(text);   // back.ok(), back.value(), back.error()
class Compressor {
public:
    Compressor() = delete;

    // The largest uncompressed text accepted either way. Replay texts reach the client from other
    // players, so the length prefix is not trusted: a 420 s run sampled every frame stays far below.
    static constexpr std::size_t kMaxTextBytes = 16u << 20;
    // Deflate cannot expand data by more than this factor, so a prefix claiming more than
    // (compressed size x this) bytes is forged.
    static constexpr std::size_t kMaxInflateRatio = 1032;

    // The replay text of the JSON text. An empty result (logged) for a text beyond kMaxTextBytes.
    static std::string Compress(std::string_view text);

    // The JSON text back, exactly as many bytes as the prefix says: data that inflates to more is cut
    // there, data that inflates to fewer leaves the rest zero (the JSON reader drops that fill).
    // Fails, with nothing returned, on text that is not strict Base64, a block under 4 bytes, a
    // negative prefix, a prefix beyond kMaxTextBytes or beyond what the data can inflate to, and on
    // corrupt gzip data. Nothing is logged here: the caller knows what the text was for.
    static engine::codec::CodecResult<std::string> Decompress(std::string_view compressedText);
};

}  // namespace mx
