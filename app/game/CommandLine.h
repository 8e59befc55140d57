#pragma once
// The command line of mx_game. Parsing has no side effects: `--help` prints the usage and asks for exit
// code 0; a wrong, missing or out-of-range value or an unknown flag prints a one-line error and asks
// for exit code 2. Only when `options` is set does the caller go on.
#include <iosfwd>
#include <optional>
#include <string>

#include "app/game/RideMode.h"
#include "engine/log/Log.h"

namespace mx::app {

struct GameOptions {
    float seconds = 300.0f;           // the main job's bound on the virtual clock (tutorial and a whole series)
    std::optional<RideOptions> ride;  // `--ride`: the headless ride instead of the main job
    engine::log::Level logLevel = engine::log::Level::Info;
    bool release = false;        // `--release`: no debug settings file, the shipped (release) switches
    bool window = false;         // `--window`: a person plays in a window, in real time
    std::string screenshot;      // `--screenshot FILE`: one frame of the main job into a PNG
    float screenshotAt = 10.0f;  // `--at SECONDS`: when on the virtual clock
};

struct CommandLine {
    static constexpr float MinSeconds = 1.0f;
    static constexpr float MaxSeconds = 3600.0f;
    static constexpr float MinSpeed = 0.0f;   // m/s
    static constexpr float MaxSpeed = 40.0f;  // m/s: the bike's top speed

    struct Result {
        std::optional<GameOptions> options;  // set when the program should run
        int exitCode = 0;                    // otherwise the process's exit code
    };

    static Result Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace mx::app
