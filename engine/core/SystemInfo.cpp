/*
 * Reports device facts from the application settings, and works out the device identifier and
 * processor count itself when the settings leave them open.
 */
#include "engine/core/SystemInfo.h"

#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/core/detail/AppState.h"

namespace engine {

// A configured identifier wins. Otherwise the result is computed anew on each call from the
// machine id and the application identifier, so changing the latter changes the result.
std::string SystemInfo::deviceUniqueIdentifier() {
    const auto& s = detail::App().settings;
    if (!s.deviceUniqueIdentifier.empty()) return s.deviceUniqueIdentifier;
    std::string seed;
    std::ifstream in("/etc/machine-id");
    if (in) std::getline(in, seed);
    // Reached when the file is absent or its first line is empty; such machines share one seed.
    if (seed.empty()) seed = "headless-device";
    // Two FNV-1a passes give 32 stable hex digits; the raw machine id never leaves this function.
    auto fnv = [](const std::string& text, std::uint64_t h) {
        for (unsigned char c : text) {
            h ^= c;
            h *= 1099511628211ull;
        }
        return h;
    };
    std::uint64_t a = fnv(seed + s.identifier, 1469598103934665603ull);
    // The second pass swaps the order of the texts and starts from a value mixed with the first
    // hash, so the two halves differ in input and start.
    std::uint64_t b = fnv(s.identifier + seed, 1099511628211ull ^ a);
    char buf[40];
    // Zero padding keeps each half at 16 digits even for small values; 32 digits and the
    // terminator fit in the 40 bytes.
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return buf;
}

std::string SystemInfo::deviceModel() {
    return detail::App().settings.deviceModel;
}
std::string SystemInfo::deviceName() {
    return detail::App().settings.deviceModel;
}
std::string SystemInfo::operatingSystem() {
    return detail::App().settings.operatingSystem;
}
int SystemInfo::processorCount() {
    int n = detail::App().settings.processorCount;
    if (n > 0) return n;
    // hardware_concurrency may return 0 when the count is unknown, hence the fallback to 1.
    unsigned hw = std::thread::hardware_concurrency();
    return hw > 0 ? static_cast<int>(hw) : 1;
}
int SystemInfo::graphicsMemorySize() {
    return detail::App().settings.graphicsMemorySize;
}
int SystemInfo::systemMemorySize() {
    return detail::App().settings.systemMemorySize;
}
std::string SystemInfo::graphicsDeviceName() {
    return detail::App().settings.graphicsDeviceName;
}

}  // namespace engine
