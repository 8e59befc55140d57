#include "engine/core/Delegate.h"

#include <atomic>

namespace engine::detail {

std::uint64_t NextDelegateKey() noexcept {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

std::uint64_t HashKey(std::string_view key) noexcept {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h | (1ull << 63);  // never collides with the small lambda ids
}

}  // namespace engine::detail
