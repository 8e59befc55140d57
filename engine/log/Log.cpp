/*
 * Filters and prints console lines for the whole process. The chosen level and the current frame
 * are two atomics shared by all threads; Write checks the level first, then adds the frame and
 * category and hands the text to one spdlog logger on stderr, built at first use. ParseLevel and
 * LevelName turn levels into text and back.
 */
#include "engine/log/Log.h"

#include <atomic>
#include <memory>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {

namespace {

// Relaxed order is enough for both atomics: each is a lone value, and no other data is published
// through it.
std::atomic<int> g_level{static_cast<int>(Level::Info)};
std::atomic<int> g_frame{-1};

spdlog::logger& Console() {
    // Unregistered and never destroyed: lines logged from static destructors still have a sink.
    static spdlog::logger* logger = [] {
        auto* l = new spdlog::logger("mx", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        l->set_pattern("[%H:%M:%S.%e] [%l] %v");
        // The logger lets everything through, so g_level alone decides what is shown.
        l->set_level(spdlog::level::trace);
        // Flushes after each line, so the last lines before a crash are not left in a buffer.
        l->flush_on(spdlog::level::trace);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
        case Level::Off:
            break;
    }
    return spdlog::level::off;
}

}  // namespace

std::optional<Level> ParseLevel(std::string_view text) {
    if (text == "debug") return Level::Debug;
    if (text == "info") return Level::Info;
    if (text == "warning" || text == "warn") return Level::Warning;
    if (text == "error") return Level::Error;
    if (text == "off") return Level::Off;
    return std::nullopt;
}

const char* LevelName(Level level) {
    switch (level) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
        case Level::Off:
            break;
    }
    return "off";
}

std::string LevelNames() {
    return "debug, info, warning, error, off";
}

void SetLevel(Level level) {
    g_level.store(static_cast<int>(level), std::memory_order_relaxed);
}

Level GetLevel() {
    return static_cast<Level>(g_level.load(std::memory_order_relaxed));
}

bool Enabled(Level level) {
    // Relies on the enum running from Debug to Off. With Warning (2) set, Info (1) fails and Error
    // (3) passes; with Off (4) set, nothing passes. A message given the level Off is never
    // written.
    return level != Level::Off && static_cast<int>(level) >= g_level.load(std::memory_order_relaxed);
}

void SetFrame(int frame) {
    g_frame.store(frame, std::memory_order_relaxed);
}

int Frame() {
    return g_frame.load(std::memory_order_relaxed);
}

void Write(Level level, std::string_view category, std::string_view message) {
    if (!Enabled(level)) return;
    try {
        // Read once, so the tested value and the printed one agree even if another thread calls
        // SetFrame in between.
        const int frame = Frame();
        if (frame >= 0)
            Console().log(ToSpd(level), "[frame {}] {}: {}", frame, category, message);
        else
            Console().log(ToSpd(level), "{}: {}", category, message);
    } catch (...) {
        // A log line never takes the caller down.
    }
}

}  // namespace engine::log
