#pragma once
// The one console log of every executable: the game (behind engine::Debug), the local backend and the
// tools. Each line carries the wall-clock time, the level, the engine frame when a loop runs, and a
// category:
//   [08:41:07.215] [info] [frame 12] web: http://127.0.0.1:40125/status
//   [08:41:07.215] [warning] backend: data/service_config.json is not a JSON object
// Lines below the chosen level are dropped before they are formatted. Safe from any thread.
#include <optional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error, Off };

// "debug", "info", "warning", "error" or "off" (also "warn"); nothing for any other text.
std::optional<Level> ParseLevel(std::string_view text);
const char* LevelName(Level level);
// The accepted names, for usage texts: "debug, info, warning, error, off".
std::string LevelNames();

// The level below which console lines are dropped; Info at start.
void SetLevel(Level level);
Level GetLevel();
bool Enabled(Level level);

// The frame shown on each line; a negative value (no loop running) shows none.
void SetFrame(int frame);
int Frame();

// One console line on stderr, when `level` passes the level.
void Write(Level level, std::string_view category, std::string_view message);

// A named category: `const engine::log::Category kLog{"backend"}; kLog.Info("listening");`
struct Category {
    std::string_view name;
    void Debug(std::string_view message) const { Write(Level::Debug, name, message); }
    void Info(std::string_view message) const { Write(Level::Info, name, message); }
    void Warning(std::string_view message) const { Write(Level::Warning, name, message); }
    void Error(std::string_view message) const { Write(Level::Error, name, message); }
};

}  // namespace engine::log
