#pragma once
// The engine log: debug, information, warning and error lines, sent to every registered sink whatever
// the level. The console sink (engine/log: time, level, frame and category on each line, lines below the
// level dropped) is on by default; tests add a LogCapture to read the lines. A line's category is the
// module or subsystem folder of the code that logged it ("web" for engine/web, "account" for
// src/account/...), taken from the call site, unless Write names one. Safe to call from any thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Debug: developer detail (raw replies, request dumps), shown on the console only at the debug level.
enum class LogType { Log, Warning, Error, Exception, Assert, Debug };

const char* LogTypeName(LogType type);

class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;
    using SinkId = std::uint64_t;

    // The call site's file, filled in where the call is written. Not std::source_location: the
    // clang of the fuzz build cannot compile that against this standard library.
    struct Where {
        const char* file = "";
        static constexpr Where current(const char* file = __builtin_FILE()) { return Where{file}; }
        constexpr const char* file_name() const { return file; }
    };

    static void LogDebug(std::string_view message, Where where = Where::current());
    static void Log(std::string_view message, Where where = Where::current());
    static void LogWarning(std::string_view message, Where where = Where::current());
    static void LogError(std::string_view message, Where where = Where::current());
    static void LogException(const std::exception& e, std::string_view context = {}, Where where = Where::current());
    static void LogAssertion(std::string_view message, Where where = Where::current());
    static void Write(LogType type, std::string_view message, Where where = Where::current());
    static void Write(LogType type, std::string_view category, std::string_view message);
    // Whether a debug line would reach the console or a sink: skip building costly dumps otherwise.
    static bool debugEnabled();
    // Logs an assertion line when the condition is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed", Where where = Where::current());
    // The category of a source file: the folder under engine/, src/, app/ or tools/ ("game" for others).
    static std::string_view CategoryOf(std::string_view file);

    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);
    // Console echo (stderr) of every line; on by default.
    static void set_consoleOutput(bool on);
    static bool consoleOutput();
    static bool isDebugBuild();

    // Drawing helpers exist for parity with visual builds; headless they do nothing.
    static void DrawLine(...) {}
    static void DrawRay(...) {}
};

}  // namespace engine
