#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::storage {

// Whole-file reading and writing and folder helpers. Nothing throws: failures log an error with
// the path and the system's reason and give nothing or false.
//
// Writes go to a temporary file in the same folder which is flushed to disk and then renamed
// over the target, so a crash leaves either the old file or the new one, never half a file.
class Files {
public:
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);

    // Creates missing parent folders. `mode` is the new file's permission bits (0600 for secrets).
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                              unsigned mode = 0644);
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text, unsigned mode = 0644);

    static bool FileExists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(const std::filesystem::path& path);
    // Full paths of the regular files directly inside the folder, sorted; empty when it is absent.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);
    // Removes a file; true when it is gone afterwards (also when it never existed).
    static bool DeleteFile(const std::filesystem::path& path);
    // Renames, replacing the target; false (logged) on failure.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace engine::storage
