/*
 * Checks which arguments reach the game's options, what help prints and which faults are refused.
 * The cases go through one helper that supplies the program name and captures both output streams.
 * Accepted arguments yield options; help and refusals yield none, and the exit code, 0 or 2, tells
 * those two apart.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/game/CommandLine.h"

namespace {

using mx::app::CommandLine;
using mx::app::GameOptions;

// Takes the arguments by value, so adding the program name leaves the caller's list alone; the
// table tests pass their rows in directly. Either output pointer may be null when a test does not
// need that text.
CommandLine::Result Parse(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    args.insert(args.begin(), "mx_game");
    std::vector<const char*> argv;
    // These pointers look into the strings of args, so the program name has to be inserted before
    // this loop and args must not change after it. For {"--ride", "12"} the parser gets a count of
    // 3.
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream o, e;
    CommandLine::Result result = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), o, e);
    if (out) *out = o.str();
    if (err) *err = e.str();
    return result;
}

TEST(CommandLine, AcceptedArgumentsReachTheOptions) {
    auto plain = Parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_FLOAT_EQ(plain.options->seconds, 300.0f);
    EXPECT_FALSE(plain.options->ride);
    EXPECT_EQ(plain.options->logLevel, engine::log::Level::Info);

    // 1 and 3600 are the ends of the accepted range, so both count as inside it; 2.5 shows that
    // fractions are kept.
    for (const char* bound : {"1", "3600", "2.5"}) {
        auto r = Parse({bound});
        ASSERT_TRUE(r.options) << bound;
        EXPECT_FLOAT_EQ(r.options->seconds, std::stof(bound));
    }

    // The number after --ride is the ride's own length and lands in ride->seconds. 40 is the
    // highest speed accepted.
    auto ride = Parse({"--ride", "12", "--speed", "40", "--flip"});
    ASSERT_TRUE(ride.options && ride.options->ride);
    EXPECT_FLOAT_EQ(ride.options->ride->seconds, 12.0f);
    EXPECT_FLOAT_EQ(ride.options->ride->speed, 40.0f);
    EXPECT_TRUE(ride.options->ride->flip);
    // The length may be left out even when another option follows: it is then 60. Speed 0 is the
    // lower bound and must count as a given value.
    auto still = Parse({"--ride", "--speed", "0"});
    ASSERT_TRUE(still.options && still.options->ride);
    EXPECT_FLOAT_EQ(still.options->ride->speed, 0.0f);
    EXPECT_FLOAT_EQ(still.options->ride->seconds, 60.0f);
    EXPECT_FALSE(still.options->ride->flip);
    EXPECT_FALSE(still.options->ride->crash);
    auto crash = Parse({"--ride", "--crash"});
    ASSERT_TRUE(crash.options && crash.options->ride);
    EXPECT_TRUE(crash.options->ride->crash);
    EXPECT_FALSE(plain.options->release);
    auto release = Parse({"--release", "30"});
    ASSERT_TRUE(release.options);
    EXPECT_TRUE(release.options->release);
    EXPECT_FALSE(release.options->ride);
    auto window = Parse({"--window"});
    ASSERT_TRUE(window.options);
    EXPECT_TRUE(window.options->window);
    auto shot = Parse({"--screenshot", "a.png", "--at", "12.5"});
    ASSERT_TRUE(shot.options);
    EXPECT_EQ(shot.options->screenshot, "a.png");
    EXPECT_FLOAT_EQ(shot.options->screenshotAt, 12.5f);

    // Both spellings of a valued option are covered, with a space and with an equals sign. The
    // first argument labels a failure, so a row needs at least one.
    const std::pair<std::vector<std::string>, engine::log::Level> levels[] = {
        {{"-v"}, engine::log::Level::Debug},
        {{"--verbose"}, engine::log::Level::Debug},
        {{"--quiet"}, engine::log::Level::Warning},
        {{"--log-level", "error"}, engine::log::Level::Error},
        {{"--log-level=debug"}, engine::log::Level::Debug}};
    for (const auto& [args, level] : levels) {
        auto r = Parse(args);
        ASSERT_TRUE(r.options) << args[0];
        EXPECT_EQ(r.options->logLevel, level) << args[0];
    }
}

TEST(CommandLine, HelpPrintsTheUsageAndAsksForExitZero) {
    std::string out, err;
    auto r = Parse({"--help"}, &out, &err);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    for (const char* part : {"Usage: mx_game", "--ride", "--speed", "--flip", "--log-level", "--verbose", "--quiet"})
        EXPECT_NE(out.find(part), std::string::npos) << part;
    // The usage goes to the output stream; the error stream is kept for faults.
    EXPECT_TRUE(err.empty());
}

TEST(CommandLine, BadArgumentsAskForExitTwoWithTheirFault) {
    // Each message is a fragment searched for in the error text, so a row can name just the part
    // that matters, such as "excludes". "-5" has to be read as a number and fail on its range, not
    // as an unknown option, while "inf" is refused as no number at all.
    const std::pair<std::vector<std::string>, const char*> rows[] = {
        {{"abc"}, "run length \"abc\" is not a number"},
        {{"-5"}, "run length -5 is out of range: 1 to 3600 s"},
        {{"5000"}, "run length 5000 is out of range"},
        {{"inf"}, "run length \"inf\" is not a number"},
        {{"3s"}, "run length \"3s\" is not a number"},
        {{"--ride", "--speed", "1000"}, "speed 1000 is out of range: 0 to 40 m/s"},
        {{"--ride", "--speed"}, "--speed"},
        {{"--speed", "10"}, "--speed requires --ride"},
        {{"--bogus"}, "not expected: --bogus"},
        {{"-q", "--log-level", "info"}, "excludes"},
        {{"--ride", "--release"}, "excludes"},
        {{"--ride", "--crash", "--flip"}, "excludes"},
        {{"--at", "5"}, "--at requires --screenshot"},
        {{"--screenshot", "a.png", "--at", "-1"}, "screenshot time -1 is out of range"},
        {{"--window", "--ride"}, "excludes"},
        {{"--window", "--screenshot", "a.png"}, "excludes"},
    };
    for (const auto& [args, message] : rows) {
        std::string out, err;
        auto r = Parse(args, &out, &err);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(err.find(message), std::string::npos) << args[0] << ": " << err;
        // Each refusal also points the user to --help, whatever the fault was.
        EXPECT_NE(err.find("--help"), std::string::npos) << err;
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
