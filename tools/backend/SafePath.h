#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace backend {

// Resolves a path taken from a request inside a served folder. Anything that could leave the folder
// ("..", ".", empty segments, backslashes, control bytes, a symbolic link pointing out) is refused, and
// only existing regular files are answered.
class SafePath {
public:
    // `root` must already be canonical. `relative` may start with one "/".
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& root, std::string_view relative);
    // True when `relative` is a well-formed relative name (the same checks, without touching the disk).
    static bool IsClean(std::string_view relative);
    static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& canonical);
};

}  // namespace backend
