/*
 * Checks the form of a console line, the level filter, how a category is derived from a source
 * path, and the frame number a line carries. Level and frame are global to the logger, so the
 * fixture puts both back after each test. Console captures stderr around a callback and returns
 * the text, while LogCapture sees messages as a sink, independent of the console filter.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace {

// Restores the level and frame a test changes.
class LogTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::log::SetLevel(engine::log::Level::Info);
        // A frame of -1 means no loop is running, and the line then leaves out its frame part.
        engine::log::SetFrame(-1);
    }
    // Redirects stderr for the length of the callback. Reading the captured text also ends the
    // redirection, so each call starts empty.
    static std::string Console(const std::function<void()>& write) {
        ::testing::internal::CaptureStderr();
        write();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(LogTest, LineCarriesTimeLevelFrameAndCategory) {
    engine::log::SetFrame(12);
    const std::string line = Console([] { engine::log::Write(engine::log::Level::Warning, "web", "slow reply"); });
    // regex_match has to cover the whole text, so a second line or a missing newline would fail
    // too.
    EXPECT_TRUE(
        std::regex_match(line, std::regex(R"(\[\d\d:\d\d:\d\d\.\d{3}\] \[warning\] \[frame 12\] web: slow reply\n)")))
        << line;
    engine::log::SetFrame(-1);
    const std::string tool = Console([] { engine::log::Category{"backend"}.Error("no database"); });
    EXPECT_TRUE(std::regex_match(tool, std::regex(R"(\[\d\d:\d\d:\d\d\.\d{3}\] \[error\] backend: no database\n)")))
        << tool;
}

TEST_F(LogTest, LinesBelowTheLevelStayOffTheConsoleButReachSinks) {
    engine::LogCapture capture(false);
    std::string out = Console([] {
        // The braces must come out untouched: a message is plain text, not a format string.
        engine::Debug::LogDebug("raw reply {}");
        engine::Debug::Log("menu loaded");
    });
    EXPECT_EQ(out.find("raw reply"), std::string::npos);
    EXPECT_NE(out.find("[info] log: menu loaded"), std::string::npos) << out;  // this file's folder
    EXPECT_TRUE(capture.Contains(engine::LogType::Debug, "raw reply"));

    engine::log::SetLevel(engine::log::Level::Debug);
    out = Console([] { engine::Debug::LogDebug("raw reply {}"); });
    EXPECT_NE(out.find("[debug] log: raw reply {}"), std::string::npos) << out;

    // With the level at Error the warning is held back and the error still gets through.
    engine::log::SetLevel(engine::log::Level::Error);
    out = Console([] {
        engine::Debug::LogWarning("expected condition");
        engine::Debug::LogError("real fault");
    });
    EXPECT_EQ(out.find("expected condition"), std::string::npos);
    EXPECT_NE(out.find("[error] log: real fault"), std::string::npos) << out;
}

TEST_F(LogTest, CategoryIsTheFolderOfTheCodeThatLogged) {
    // The category is the folder below the last "src":
    // ".../src/korvo/src/account/sync/LoginSync.cpp" gives "account", not "korvo". Without a
    // "src", the folder below "engine" or "app" is used. A file directly in "src" takes the folder
    // above it, so "bundler/src/ContentBundler.cpp" gives "bundler". With no such folder the
    // answer is "game".
    const std::pair<const char*, const char*> rows[] = {
        {"../../engine/web/WebRequest.cpp", "web"},
        {"/home/me/src/korvo/src/account/sync/LoginSync.cpp", "account"},
        {"src/frame/QuorExt.h", "frame"},
        {"../../app/game/main.cpp", "game"},
        {"../../app/root/GameRoot.cpp", "root"},
        {"../../tools/bundler/src/ContentBundler.cpp", "bundler"},
        {"main.cpp", "game"},
        {"src/Loose.cpp", "game"},
        {"", "game"},
    };
    for (const auto& [file, category] : rows) EXPECT_EQ(engine::Debug::CategoryOf(file), category) << file;

    engine::LogCapture capture(false);
    // A category passed in by the caller is used as it is; this file's path would have given
    // "log".
    const std::string out = Console([] { engine::Debug::Write(engine::LogType::Warning, "backend", "slow"); });
    EXPECT_NE(out.find("[warning] backend: slow"), std::string::npos) << out;
}

TEST_F(LogTest, FrameFollowsTheRunningLoop) {
    {
        // The scope ends the runtime before the last check. Creating it sets the frame to 0, each
        // Step adds one, and destroying it brings back -1.
        engine::RuntimeSettings settings;
        engine::Runtime runtime(settings);
        EXPECT_EQ(engine::log::Frame(), 0);
        runtime.Step();
        runtime.Step();
        EXPECT_EQ(engine::log::Frame(), 2);
    }
    EXPECT_EQ(engine::log::Frame(), -1);
}

TEST_F(LogTest, LevelNames) {
    struct Row {
        const char* text;
        std::optional<engine::log::Level> level;
    };
    // Names match exactly and in lower case, so "Info" is refused. "warn" is a second spelling of
    // Warning, and unknown or empty text gives nullopt, not a default level.
    const Row rows[] = {{"debug", engine::log::Level::Debug},
                        {"info", engine::log::Level::Info},
                        {"warning", engine::log::Level::Warning},
                        {"warn", engine::log::Level::Warning},
                        {"error", engine::log::Level::Error},
                        {"off", engine::log::Level::Off},
                        {"Info", std::nullopt},
                        {"", std::nullopt},
                        {"verbose", std::nullopt}};
    for (const Row& row : rows) EXPECT_EQ(engine::log::ParseLevel(row.text), row.level) << row.text;
    // What LevelName writes, ParseLevel must read back.
    for (auto level : {engine::log::Level::Debug, engine::log::Level::Warning, engine::log::Level::Off})
        EXPECT_EQ(engine::log::ParseLevel(engine::log::LevelName(level)), level);
}

}  // namespace
