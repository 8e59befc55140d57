/*
 * Checks text that is to become part of a path and, if it passes, appends it to a base folder. One
 * rule for a single name carries the work: the relative check splits its input at "/" and applies
 * that rule to the parts. The two joins run their check first, and on refusal log an escaped form
 * of the input and return nothing.
 */
#include "engine/storage/SafePath.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine::storage {
namespace {

// The input as it may appear in a log line: bounded, control characters shown as escapes.
std::string Shown(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 120)) {
        // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed and
        // would pass the "< 0x20" test. A newline (0x0a) comes out as the four characters \x0a.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    if (text.size() > 120) out += "...";
    return out;
}

}  // namespace

bool SafePath::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

bool SafePath::IsSafeRelative(std::string_view relative) {
    if (relative.empty()) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = relative.find('/', start);
        std::string_view part =
            relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // "a//b" and "a/" fail here too, since each yields an empty part.
        if (!IsSafeName(part)) return false;  // also catches a leading "/" (an empty first part)
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<std::filesystem::path> SafePath::JoinName(const std::filesystem::path& base, std::string_view name) {
    if (!IsSafeName(name)) {
        Debug::LogError("Refused unsafe file name \"" + Shown(name) +
                        "\": a single name without separators is expected");
        return std::nullopt;
    }
    // The check has to come first: with an absolute right-hand side, operator/ drops the base and
    // returns that path alone.
    return base / std::filesystem::path(std::string(name));
}

std::optional<std::filesystem::path> SafePath::Join(const std::filesystem::path& base, std::string_view relative) {
    if (!IsSafeRelative(relative)) {
        Debug::LogError("Refused unsafe path \"" + Shown(relative) +
                        "\": it must be relative, without \"..\", \".\", empty parts or backslashes");
        return std::nullopt;
    }
    return base / std::filesystem::path(std::string(relative));
}

}  // namespace engine::storage
