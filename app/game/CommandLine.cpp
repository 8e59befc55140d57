/*
 * Turns the program's arguments into either a filled set of options or an exit code. Options are
 * bound to local variables, with range checks and rules about which flags may stand together, and
 * the parse then fills those locals in one go. The ride's values are gathered apart and move into
 * the result only when the ride flag was given, so the caller tells the two kinds of run by
 * whether the ride part is set.
 */
#include "app/game/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/StringUtil.h"
#include "engine/log/CliSupport.h"

namespace mx::app {

namespace {

// A finite number in [lo, hi], the whole text; the error names what the value is for.
CLI::Validator NumberIn(float lo, float hi, const std::string& what, const std::string& unit) {
    // The bounds, name and unit are captured by copy, because the validator outlives this call and
    // the temporary strings passed to it. CLI11 takes an empty return as acceptance and anything
    // else as the error to show.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            char* end = nullptr;
            const float v = std::strtof(text.c_str(), &end);
            // Empty text needs its own test: strtof stops at its start, which is also its end, so
            // it would pass as 0. "12x" stops at the x and fails; "inf", "nan" and an overflowing
            // "1e99" are read whole and fail as not finite.
            if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v))
                return what + " \"" + text + "\" is not a number";
            if (!(v >= lo && v <= hi))
                return engine::Str(what, " ", text, " is out of range: ", lo, " to ", hi, " ", unit);
            return {};
        },
        engine::Str(lo, "-", hi));
}

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    GameOptions options;
    RideOptions ride;
    CLI::App app{
        "Korvo MX. Without --ride: the main job, headless against the embedded local backend, from the first\n"
        "scene to the start-game order's Complete in the menu; exit 0 when it completes, 1 when SECONDS pass\n"
        "first. With --ride: bike 1975 rides the first division's first track with a scripted rider to its finish and "
        "prints\n"
        "what it did.",
        "mx_game"};
    auto* secondsOption = app.add_option("SECONDS", options.seconds,
                                         "Bound on the virtual clock (default 300; with --ride the ride's bound, "
                                         "default 60; it ends at the finish line)")
                              ->check(NumberIn(MinSeconds, MaxSeconds, "run length", "s"));
    bool rideRequested = false;
    auto* rideFlag =
        app.add_flag("--ride", rideRequested, "Headless ride on the first division's track instead of the main job");
    app.add_option("--speed", ride.speed, "Ride: target speed the throttle holds (default 15)")
        ->type_name("M/S")
        ->check(NumberIn(MinSpeed, MaxSpeed, "speed", "m/s"))
        ->needs(rideFlag);
    auto* flipFlag =
        app.add_flag("--flip", ride.flip, "Ride: backflip over the gap instead of a level jump")->needs(rideFlag);
    app.add_flag("--crash", ride.crash,
                 "Ride: a backflip that over-rotates into the landing; prints the crash, the respawn and the\n"
                 "distance ridden after it")
        ->needs(rideFlag)
        ->excludes(flipFlag);
    app.add_flag("--release", options.release,
                 "Main job as a release build runs: no debug settings file, so a new player's start-game order\n"
                 "waits on the tutorial offer in the menu (the run ends there, exit 0)")
        ->excludes(rideFlag);
    auto* windowFlag = app.add_flag("--window", options.window,
                                    "Play in a window from the menu, in real time (arrow keys ride; needs a display)")
                           ->excludes(rideFlag);
    auto* shotOption = app.add_option("--screenshot", options.screenshot,
                                      "Render one frame of the main job into this PNG file (needs a display)")
                           ->type_name("FILE")
                           ->excludes(rideFlag)
                           ->excludes(windowFlag);
    app.add_option("--at", options.screenshotAt, "Screenshot: the time on the virtual clock (default 10)")
        ->type_name("SECONDS")
        ->check(NumberIn(0.0f, MaxSeconds, "screenshot time", "s"))
        ->needs(shotOption);
    engine::log::AddLogFlags(app, options.logLevel);

    if (auto exit = engine::log::ParseArguments(app, argc, argv, out, err)) return {std::nullopt, *exit};
    if (rideRequested) {
        // The 300 in options.seconds is the main job's default, so the ride takes that field only
        // when SECONDS was typed: "--ride" alone keeps the ride's own default, "90 --ride" gives
        // 90.
        ride.seconds = secondsOption->count() > 0 ? options.seconds : RideOptions{}.seconds;
        options.ride = ride;
    }
    return {options, 0};
}

}  // namespace mx::app
