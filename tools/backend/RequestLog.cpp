/*
 * Keeps recorded requests in a mutex-guarded queue that drops its oldest entries beyond the limit.
 * Get returns copies, so callers can read them without the lock.
 */
#include "tools/backend/RequestLog.h"

namespace backend {

// Lowering the limit trims at once; 0 empties the log and turns recording off.
void RequestLog::SetLimit(std::size_t limit) {
    std::lock_guard lock(mutex_);
    limit_ = limit;
    while (requests_.size() > limit_) requests_.pop_front();
}

bool RequestLog::enabled() const {
    std::lock_guard lock(mutex_);
    return limit_ > 0;
}

void RequestLog::Add(RecordedRequest request) {
    std::lock_guard lock(mutex_);
    // Tested again because the limit may change between a caller's enabled() and this call.
    if (limit_ == 0) return;
    requests_.push_back(std::move(request));
    while (requests_.size() > limit_) requests_.pop_front();
}

std::vector<RecordedRequest> RequestLog::Get(const std::string& path, const std::string& method) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> out;
    for (const auto& r : requests_)
        if ((path.empty() || r.path == path) && (method.empty() || r.method == method)) out.push_back(r);
    return out;
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

}  // namespace backend
