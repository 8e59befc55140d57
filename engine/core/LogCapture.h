#pragma once
// Captures log lines while alive (tests): lines are kept in order with their type. Lines may arrive from
// worker threads; read them once the work is done.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };
    // muteConsole: silence the console sink while this capture lives.
    explicit LogCapture(bool muteConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    int Count(LogType type) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Debug::SinkId id_ = 0;
    bool restoreConsole_ = false;
};

}  // namespace engine
