#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

// Digests and random secrets from OpenSSL. Secrets come from the system's random source; a failing
// source throws rather than handing out a weak token.
class Crypto {
public:
    static std::string Md5Hex(std::string_view data);
    static std::string Sha256Hex(std::string_view data);
    // `bytes` random bytes, URL-safe Base64 without padding (32 bytes give 43 characters).
    static std::string RandomToken(std::size_t bytes = 32);
    static std::string RandomHex(std::size_t bytes = 16);
};

}  // namespace backend
