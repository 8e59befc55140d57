/*
 * Registers a Debug sink for the object's lifetime and stores each line it receives under a mutex,
 * which the queries also take.
 */
#include "engine/core/LogCapture.h"

namespace engine {

LogCapture::LogCapture(bool muteConsole) {
    id_ = Debug::AddSink([this](LogType type, std::string_view text) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back({type, std::string(text)});
    });
    if (muteConsole && Debug::consoleOutput()) {
        // Set only when this capture turned the console off. A nested capture finds it already off
        // and leaves it to the outer one.
        restoreConsole_ = true;
        Debug::set_consoleOutput(false);
    }
}

LogCapture::~LogCapture() {
    // The sink goes first, as it writes to members that are about to be destroyed.
    Debug::RemoveSink(id_);
    if (restoreConsole_) Debug::set_consoleOutput(true);
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    // Returns a copy, so the caller can read it while more lines arrive.
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& l : lines_)
        if (l.type == type && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (auto& l : lines_)
        if (l.type == type) ++n;
    return n;
}

}  // namespace engine
