/*
 * Turns replay text into a Base64 string and back, with gzip in between and a four-byte length in
 * front of the compressed data. Compress refuses oversized text before doing any work. Decompress
 * checks the claimed length in several steps before it hands that length to the inflater as the
 * output size.
 */
#include "src/replays/Compressor.h"

#include <span>

#include "engine/codec/Base64.h"
#include "engine/codec/Bytes.h"
#include "engine/codec/Gzip.h"
#include "engine/core/Debug.h"

namespace mx {

using engine::codec::Base64;
using engine::codec::Bytes;
using engine::codec::Gzip;
using Result = engine::codec::CodecResult<std::string>;

namespace {

constexpr std::size_t kPrefixBytes = 4;

}  // namespace

std::string Compressor::Compress(std::string_view text) {
    if (text.size() > kMaxTextBytes) {
        engine::Debug::LogError("Compressor.Compress: a text of " + std::to_string(text.size()) +
                                " bytes is beyond the replay limit of " + std::to_string(kMaxTextBytes));
        // Empty cannot be mistaken for a real result, since even an empty text yields at least the
        // four prefix bytes to encode.
        return {};
    }
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    auto gz = Gzip::Compress(bytes, Gzip::kDefaultLevel);
    if (!gz) {
        engine::Debug::LogError("Compressor.Compress: " + gz.error());
        return {};
    }
    const auto length = static_cast<std::uint32_t>(text.size());
    Bytes block;
    block.reserve(kPrefixBytes + gz.value().size());
    // Lowest byte first, whatever the byte order of the machine: a text of 300 bytes gives 2C 01
    // 00 00. The size limit above keeps the value well inside the positive signed range.
    for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>((length >> (8 * i)) & 0xFFu));
    block.insert(block.end(), gz.value().begin(), gz.value().end());
    return Base64::Encode(block);
}

Result Compressor::Decompress(std::string_view compressedText) {
    auto block = Base64::Decode(compressedText);
    if (!block) return Result::Fail("replay text is not Base64: " + block.error());
    const Bytes& data = block.value();
    if (data.size() < kPrefixBytes) {
        return Result::Fail("replay block of " + std::to_string(data.size()) + " bytes has no length prefix");
    }
    const std::uint32_t raw = static_cast<std::uint32_t>(data[0]) | (static_cast<std::uint32_t>(data[1]) << 8) |
                              (static_cast<std::uint32_t>(data[2]) << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
    const auto length = static_cast<std::int32_t>(raw);
    // This must come before the cast to size_t, which would turn -1 into an enormous count.
    if (length < 0) return Result::Fail("replay length prefix is negative (" + std::to_string(length) + ")");

    const std::size_t claimed = static_cast<std::size_t>(length);
    const std::size_t compressed = data.size() - kPrefixBytes;
    if (claimed > kMaxTextBytes) {
        return Result::Fail("replay length prefix claims " + std::to_string(claimed) + " bytes, beyond the limit of " +
                            std::to_string(kMaxTextBytes));
    }
    // Ten compressed bytes may claim at most 10320. This stops a tiny block from asking for a
    // buffer of many megabytes that its data could never fill.
    if (claimed > compressed * kMaxInflateRatio) {
        return Result::Fail("replay length prefix claims " + std::to_string(claimed) + " bytes from " +
                            std::to_string(compressed) + " compressed bytes, more than they can hold");
    }

    // The view skips the prefix, so the decoder starts at the gzip header.
    auto text = Gzip::DecompressFixedText(std::span(data).subspan(kPrefixBytes), claimed);
    if (!text) return Result::Fail("replay data: " + text.error());
    return text;
}

}  // namespace mx
