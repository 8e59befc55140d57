#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace backend {

enum class LogLevel { Info, Warning, Error };

// The backend's log. Lines never carry tokens, hashes, e-mails or bodies: callers pass only routes,
// statuses and error texts. The default sink is the project's console log (category "backend");
// tests and the embedding game may replace it.
class BackendLog {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void SetSink(Sink sink);
    void Info(std::string_view line) const { Write(LogLevel::Info, line); }
    void Warning(std::string_view line) const { Write(LogLevel::Warning, line); }
    void Error(std::string_view line) const { Write(LogLevel::Error, line); }

private:
    void Write(LogLevel level, std::string_view line) const;

    mutable std::mutex mutex_;
    Sink sink_;
    bool has_custom_sink_ = false;
};

}  // namespace backend
