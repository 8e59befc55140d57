#include "tools/backend/BackendLog.h"

#include <cstdio>

namespace backend {

void BackendLog::SetSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
    has_custom_sink_ = true;
}

void BackendLog::Write(LogLevel level, std::string_view line) const {
    std::lock_guard lock(mutex_);
    if (has_custom_sink_) {
        if (sink_) sink_(level, line);
        return;
    }
    const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    std::fprintf(stderr, "[backend %s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
}

}  // namespace backend
