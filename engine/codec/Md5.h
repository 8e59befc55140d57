#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::codec {

// MD5 through OpenSSL's EVP interface. Used for content identity, never for security.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest Hash(std::span<const std::uint8_t> data);
    static Digest Hash(std::string_view text);
    // 32 lower-case hexadecimal digits.
    static std::string HexLower(std::span<const std::uint8_t> data);
    static std::string HexLower(std::string_view text);
    static std::string ToHexLower(const Digest& digest);
};

}  // namespace engine::codec
