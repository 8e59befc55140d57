/*
 * Turns each log call into one line for the console and for the registered sinks. The short forms
 * such as Log and LogError pass through Write, which derives a category from the call site's path
 * and then delivers the line. The sink list and console flag are shared by all threads under one
 * mutex, which is released before anything is delivered.
 */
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
// Above zero while this thread is delivering to sinks; being per thread, it does not hold back
// lines from other threads.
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
    // Reached only for a value outside the enum.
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
        // Exceptions and assertions share the error level on the console; sinks still get the
        // exact type.
        case LogType::Error:
        case LogType::Exception:
        case LogType::Assert:
            break;
    }
    return log::Level::Error;
}
}  // namespace

std::string_view Debug::CategoryOf(std::string_view file) {
    // The rightmost of engine/, src/, app/, tools/ with a folder and a file after it, so a path's own
    // parents (a checkout under ~/src/) and a tool's inner src/ do not count.
    std::string_view best;
    std::size_t start = 0;
    // Parts are views into the path, so nothing is allocated; parts beyond the 64th are ignored.
    std::string_view parts[64];
    std::size_t count = 0;
    while (start <= file.size() && count < 64) {
        const std::size_t slash = file.find_first_of("/\\", start);
        const std::size_t end = slash == std::string_view::npos ? file.size() : slash;
        // Skips the empty parts made by a leading or doubled slash.
        if (end > start) parts[count++] = file.substr(start, end - start);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Later matches overwrite earlier ones: "/home/src/game/engine/web/Http.cpp" first gives
    // "game" at src, then "web" at engine. The i + 2 bound demands a file after the folder, so
    // "engine/main.cpp" has too few parts and falls back to "game".
    for (std::size_t i = 0; i + 2 < count; ++i) {
        const std::string_view p = parts[i];
        if (p == "engine" || p == "src" || p == "app" || p == "tools") best = parts[i + 1];
    }
    return best.empty() ? std::string_view("game") : best;
}

void Debug::Write(LogType type, std::string_view message, Where where) {
    Write(type, CategoryOf(where.file_name()), message);
}

void Debug::Write(LogType type, std::string_view category, std::string_view message) {
    LogState& s = S();
    // The sinks are copied so that they run without the lock, and one may call AddSink or
    // RemoveSink itself. A sink removed during a delivery can therefore still receive that line.
    std::vector<Sink> sinks;
    bool console;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        console = s.console;
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    if (console) log::Write(LevelOf(type), category, message);
    // Comes after the console write, so a line logged from within a sink still reaches the console
    // but no sink.
    if (t_inSink > 0) return;  // a sink that logs must not recurse
    ++t_inSink;
    for (auto& sink : sinks) {
        try {
            // A throwing sink is ignored, so the remaining sinks get the line and the counter
            // below is always restored.
            sink(type, message);
        } catch (...) {
        }
    }
    --t_inSink;
}

void Debug::LogDebug(std::string_view message, Where where) {
    Write(LogType::Debug, message, where);
}
void Debug::Log(std::string_view message, Where where) {
    Write(LogType::Log, message, where);
}
void Debug::LogWarning(std::string_view message, Where where) {
    Write(LogType::Warning, message, where);
}
void Debug::LogError(std::string_view message, Where where) {
    Write(LogType::Error, message, where);
}
void Debug::LogAssertion(std::string_view message, Where where) {
    Write(LogType::Assert, message, where);
}

void Debug::LogException(const std::exception& e, std::string_view context, Where where) {
    // With context "load" and error "bad file" the line reads "load: bad file"; without context it
    // is the error text alone.
    std::string line = context.empty() ? std::string() : std::string(context) + ": ";
    line += e.what();
    Write(LogType::Exception, line, where);
}

void Debug::Assert(bool condition, std::string_view message, Where where) {
    if (!condition) LogAssertion(message, where);
}

Debug::SinkId Debug::AddSink(Sink sink) {
    LogState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Ids start at 1 and are not reused after removal, so a stale id cannot remove someone else's
    // sink.
    SinkId id = s.next++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

// An id that is not registered is ignored.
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
    // One sink is enough, since sinks receive every level; the console counts only when it is on
    // and its level lets debug lines through.
    return !s.sinks.empty() || (s.console && log::Enabled(log::Level::Debug));
}

bool Debug::consoleOutput() {
    LogState& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.console;
}

// Reflects NDEBUG as set when this source was compiled, not in the caller's own build settings.
bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace engine
