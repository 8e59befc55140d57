/*
 * Gives each test its own folder on disk and deletes it when the object goes out of scope.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary directory, removed with its contents afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mx-storage-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer.
        char* made = ::mkdtemp(pattern.data());
        // On failure the path stays empty and the destructor removes nothing.
        path_ = made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
    }
    ~TempFolder() {
        // The error code overload reports failures without throwing from the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
