#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/backend/RecordedRequest.h"

namespace backend {

// The requests the server received, oldest first, bounded so a long run cannot grow without end.
class RequestLog {
public:
    void SetLimit(std::size_t limit);
    bool enabled() const;
    void Add(RecordedRequest request);
    // All requests when `path` is empty; otherwise those whose decoded path equals it.
    std::vector<RecordedRequest> Get(const std::string& path, const std::string& method) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<RecordedRequest> requests_;
    std::size_t limit_ = 10000;
};

}  // namespace backend
