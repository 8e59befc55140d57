#include "engine/core/Debug.h"

#include "engine/log/Log.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<Debug::SinkId, Debug::Sink>> sinks;
    Debug::SinkId next = 1;
    bool console = true;
};
LogState& S() {
    static LogState* s = new LogState();  // alive through static destruction
    return *s;
}
thread_local int t_inSink = 0;
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Info";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
        case LogType::Assert:
            return "Assert";
        case LogType::Debug:
            return "Debug";
    }
    return "Info";
}

namespace {
log::Level LevelOf(LogType type) {
    switch (type) {
        case LogType::Debug:
            return log::Level::Debug;
        case LogType::Log:
            return log::Level::Info;
        case LogType::Warning:
            return log::Level::Warning;
        case LogType::Error:
        case LogType::Exception:
        case LogType::Assert:
            break;
    }
    return log::Level::Error;
}
}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    Write(type, "game", message);
}

void Debug::Write(LogType type, std::string_view category, std::string_view message) {
    LogState& s = S();
    std::vector<Sink> sinks;
    bool console;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        console = s.console;
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    if (console) log::Write(LevelOf(type), category, message);
    if (t_inSink > 0) return;  // a sink that logs must not recurse
    ++t_inSink;
    for (auto& sink : sinks) {
        try {
            sink(type, message);
        } catch (...) {
        }
    }
    --t_inSink;
}

void Debug::LogDebug(std::string_view message) {
    Write(LogType::Debug, message);
}
void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogAssertion(std::string_view message) {
    Write(LogType::Assert, message);
}

void Debug::LogException(const std::exception& e, std::string_view context) {
    std::string line = context.empty() ? std::string() : std::string(context) + ": ";
    line += e.what();
    Write(LogType::Exception, line);
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) LogAssertion(message);
}

Debug::SinkId Debug::AddSink(Sink sink) {
    LogState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    SinkId id = s.next++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(SinkId id) {
    LogState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto it = s.sinks.begin(); it != s.sinks.end(); ++it)
        if (it->first == id) {
            s.sinks.erase(it);
            return;
        }
}

void Debug::set_consoleOutput(bool on) {
    LogState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.console = on;
}

bool Debug::debugEnabled() {
    LogState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return !s.sinks.empty() || (s.console && log::Enabled(log::Level::Debug));
}

bool Debug::consoleOutput() {
    LogState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.console;
}

bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace engine
