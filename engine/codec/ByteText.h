#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::codec {

// Bytes written as text for identifiers, digests and secrets, one way for the whole project.
class ByteText {
public:
    // Two lower-case hexadecimal digits per byte.
    static std::string Hex(std::span<const std::uint8_t> bytes);
    static std::string Hex(std::string_view bytes);
    // URL-safe Base64 (RFC 4648 section 5: "-" and "_"), without "=" padding: 32 bytes give 43 characters.
    static std::string Base64Url(std::span<const std::uint8_t> bytes);
};

}  // namespace engine::codec
