/*
 * Maps digests to entries behind a shared lock, so look-ups run side by side; Find returns a copy
 * and leaves judging its expiry and write count to the caller.
 */
#include "tools/backend/TokenCache.h"

#include <mutex>

namespace backend {

std::optional<TokenCache::Entry> TokenCache::Find(const std::string& digest) const {
    std::shared_lock lock(mutex_);
    if (auto it = entries_.find(digest); it != entries_.end()) return it->second;
    return std::nullopt;
}

void TokenCache::Put(const std::string& digest, const Entry& entry) {
    std::unique_lock lock(mutex_);
    if (entries_.size() >= kMaxEntries) entries_.clear();  // stale entries pile up between writes only
    entries_[digest] = entry;
}

}  // namespace backend
