#include "tools/backend/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

#include "engine/codec/ByteText.h"
#include "engine/codec/Md5.h"

namespace backend {
namespace {

std::vector<std::uint8_t> RandomBytes(std::size_t n) {
    std::vector<std::uint8_t> buf(n);
    if (n > 0 && RAND_bytes(buf.data(), static_cast<int>(n)) != 1)
        throw std::runtime_error("system random source failed");
    return buf;
}

}  // namespace

std::string Crypto::Md5Hex(std::string_view data) {
    return engine::codec::Md5::HexLower(data);
}

std::string Crypto::Sha256Hex(std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out, &len, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("digest failed");
    return engine::codec::ByteText::Hex(std::span<const std::uint8_t>(out, len));
}

std::string Crypto::RandomToken(std::size_t bytes) {
    return engine::codec::ByteText::Base64Url(RandomBytes(bytes));
}

std::string Crypto::RandomHex(std::size_t bytes) {
    return engine::codec::ByteText::Hex(RandomBytes(bytes));
}

}  // namespace backend
