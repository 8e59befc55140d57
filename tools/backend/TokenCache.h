#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace backend {

// Access tokens recently found in the store, by their digest, so that an authorized request does not
// need a transaction of its own for the token. An entry holds only while the store has seen no write
// since the look-up that made it (Store::Writes): a sign-in that retires a token is such a write, so a
// retired token is never taken from here once its write has ended.
class TokenCache {
public:
    struct Entry {
        std::int64_t player = 0;
        std::int64_t expires_ms = 0;
        std::uint64_t writes = 0;  // Store::Writes() read before the look-up
    };

    std::optional<Entry> Find(const std::string& digest) const;
    void Put(const std::string& digest, const Entry& entry);

private:
    static constexpr std::size_t kMaxEntries = 100000;

    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace backend
