#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine::codec {

// xxHash32 through libxxhash: a fast non-cryptographic hash of bytes.
class XxHash32 {
public:
    static std::uint32_t Hash(std::span<const std::uint8_t> data, std::uint32_t seed = 0);
    static std::uint32_t Hash(std::string_view text, std::uint32_t seed = 0);
};

}  // namespace engine::codec
