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
    // Fetched once: given EVP_sha256(), every digest looks the algorithm up again among the providers
    // behind a process-wide lock, which every authorized request took. Kept for the process's life.
    static const EVP_MD* const sha256 = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
        return fetched ? fetched : EVP_sha256();
    }();
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out, &len, sha256, nullptr) != 1)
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
