#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::storage {

// The one way to build a file path from outside input (a content or bundle name, a track or bike
// id, a server reply). Joins stay inside their base folder: absolute paths, ".." and "."
// segments, empty segments, backslashes and NUL bytes are rejected with a logged error naming
// the input, and nothing is returned.
class SafePath {
public:
    // base / name, where `name` must be a single file or folder name (no separator at all).
    static std::optional<std::filesystem::path> JoinName(const std::filesystem::path& base, std::string_view name);
    // base / relative, where `relative` may hold several "/"-separated names.
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& base, std::string_view relative);

    // The checks alone, without logging.
    static bool IsSafeName(std::string_view name);
    static bool IsSafeRelative(std::string_view relative);
};

}  // namespace engine::storage
