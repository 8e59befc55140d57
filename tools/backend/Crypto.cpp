#include "tools/backend/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace backend {
namespace {

std::string Hex(const unsigned char* data, std::size_t n) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(kDigits[data[i] >> 4]);
        out.push_back(kDigits[data[i] & 0x0f]);
    }
    return out;
}

std::string Digest(std::string_view data, const EVP_MD* md) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out, &len, md, nullptr) != 1) throw std::runtime_error("digest failed");
    return Hex(out, len);
}

std::vector<unsigned char> RandomBytes(std::size_t n) {
    std::vector<unsigned char> buf(n);
    if (n > 0 && RAND_bytes(buf.data(), static_cast<int>(n)) != 1)
        throw std::runtime_error("system random source failed");
    return buf;
}

}  // namespace

std::string Crypto::Md5Hex(std::string_view data) {
    return Digest(data, EVP_md5());
}

std::string Crypto::Sha256Hex(std::string_view data) {
    return Digest(data, EVP_sha256());
}

std::string Crypto::RandomToken(std::size_t bytes) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const auto raw = RandomBytes(bytes);
    std::string out;
    std::size_t i = 0;
    for (; i + 3 <= raw.size(); i += 3) {
        const unsigned v = (raw[i] << 16) | (raw[i + 1] << 8) | raw[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (raw.size() - i == 1) {
        const unsigned v = raw[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
    } else if (raw.size() - i == 2) {
        const unsigned v = (raw[i] << 16) | (raw[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::string Crypto::RandomHex(std::size_t bytes) {
    const auto raw = RandomBytes(bytes);
    return Hex(raw.data(), raw.size());
}

}  // namespace backend
