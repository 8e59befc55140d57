#pragma once
// The engine log: information, warning and error lines, sent to every registered sink.
// The console sink is on by default; tests add a LogCapture to read the lines.
// Safe to call from any thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

const char* LogTypeName(LogType type);

class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;
    using SinkId = std::uint64_t;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e, std::string_view context = {});
    static void LogAssertion(std::string_view message);
    static void Write(LogType type, std::string_view message);
    // Logs an assertion line when the condition is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed");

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
