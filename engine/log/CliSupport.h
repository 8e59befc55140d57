#pragma once
// What every executable's CLI11 parser shares: the log-level flags and one way to end a parse.
//   CLI::App app{"what it does", "mx_tool"};
//   engine::log::Level level = engine::log::Level::Info;
//   engine::log::AddLogFlags(app, level);
//   ... app.add_option(...) ...
//   if (auto exit = engine::log::ParseArguments(app, argc, argv, std::cout, std::cerr)) return *exit;
//   engine::log::SetLevel(level);
#include <optional>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/log/Log.h"

namespace engine::log {

// --log-level LEVEL, -v/--verbose (debug) and -q/--quiet (warnings and errors only); one of them.
inline void AddLogFlags(CLI::App& app, Level& level) {
    auto* named = app.add_option_function<std::string>(
        "--log-level", [&level](const std::string& text) { level = *ParseLevel(text); },
        "Lowest level shown: " + LevelNames() + " (default info)");
    named->type_name("LEVEL")->check(CLI::Validator(
        [](std::string& text) { return ParseLevel(text) ? std::string() : "unknown level \"" + text + "\""; }, ""));
    auto* verbose = app.add_flag_callback(
        "-v,--verbose", [&level] { level = Level::Debug; }, "Show debug lines too (raw replies, request dumps)");
    auto* quiet = app.add_flag_callback(
        "-q,--quiet", [&level] { level = Level::Warning; }, "Show only warnings and errors");
    named->excludes(verbose)->excludes(quiet);
    verbose->excludes(quiet);
}

// Parses; nothing when the program should go on, else its exit code: 0 after printing the usage for
// --help, 2 after a one-line error for a wrong, missing or out-of-range value or an unknown flag.
inline std::optional<int> ParseArguments(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                         std::ostream& err) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& e) {
        err << app.get_name() << ": " << e.what() << "\nRun " << app.get_name() << " --help for the usage.\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace engine::log
