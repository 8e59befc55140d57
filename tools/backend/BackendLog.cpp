/*
 * Passes each line to a replaceable sink, or to the engine's console log until SetSink is first
 * called.
 */
#include "tools/backend/BackendLog.h"

#include "engine/log/Log.h"

namespace backend {

void BackendLog::SetSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
    has_custom_sink_ = true;
}

void BackendLog::Write(LogLevel level, std::string_view line) const {
    std::lock_guard lock(mutex_);
    // An empty custom sink silences the log. The sink runs under the mutex, so it must not log
    // through this object.
    if (has_custom_sink_) {
        if (sink_) sink_(level, line);
        return;
    }
    // The project's one console format, under the "backend" category.
    const auto to = level == LogLevel::Error     ? engine::log::Level::Error
                    : level == LogLevel::Warning ? engine::log::Level::Warning
                                                 : engine::log::Level::Info;
    engine::log::Write(to, "backend", line);
}

}  // namespace backend
