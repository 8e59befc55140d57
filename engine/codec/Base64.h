#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"
#include "engine/codec/CodecResult.h"

namespace engine::codec {

// Standard Base64 (RFC 4648: "+" and "/", "=" padding to a multiple of four, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> data);
    static std::string Encode(std::string_view text);

    // Strict: the length must be a multiple of four, only alphabet characters, at most two "="
    // and only at the end, and unused low bits of the last group must be zero. White space is
    // rejected like any other stray character.
    static CodecResult<Bytes> Decode(std::string_view text);
};

}  // namespace engine::codec
