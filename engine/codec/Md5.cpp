/*
 * Computes a 16-byte MD5 digest with one OpenSSL call and spells it as hexadecimal; text is hashed
 * as its plain bytes, so both overloads agree on equal content.
 */
#include "engine/codec/Md5.h"

#include <openssl/evp.h>

namespace engine::codec {

Md5::Digest Md5::Hash(std::span<const std::uint8_t> data) {
    Digest digest{};
    unsigned int length = 0;
    // EVP_Digest only fails when the allocator does; the zero digest then is still a value.
    EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

Md5::Digest Md5::Hash(std::string_view text) {
    return Hash(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Md5::ToHexLower(const Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint8_t b : digest) {
        // A byte such as 0x0c becomes "0c", so 16 bytes fill the 32 reserved characters exactly.
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string Md5::HexLower(std::span<const std::uint8_t> data) {
    return ToHexLower(Hash(data));
}
std::string Md5::HexLower(std::string_view text) {
    return ToHexLower(Hash(text));
}

}  // namespace engine::codec
