#pragma once
// Shared by the fuzz targets: quiet logs and a scratch folder of this process.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

namespace fuzz {

// Log lines are expected (every damaged input says why); printing them would only slow the run.
inline void QuietLogs() {
    engine::Debug::set_consoleOutput(false);
}

inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("mx_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

// A fresh, empty folder for one input.
inline std::filesystem::path EmptyFolder(const char* name) {
    const auto folder = ScratchFolder() / name;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A property the code promises does not hold: a finding like a crash.
#define MX_FUZZ_CHECK(condition)            \
    do {                                    \
        if (!(condition)) __builtin_trap(); \
    } while (false)

}  // namespace fuzz
