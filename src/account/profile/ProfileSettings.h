#pragma once

#include <cstdint>
#include <string>

namespace mx {

// Settings of the install's identity and authorization.
//
// Read once from <streaming assets>/profile_settings.json when that file exists, e.g.
//   {"deviceHashSeed": 2654435761, "authRepeatLimit": 3}
// (missing keys keep their defaults), else the defaults below. Main thread only.
struct ProfileSettings {
    // Seed of the xxHash32 that turns a new install's random number into its device hash. Every install
    // of one game must use the same seed; changing it only affects hashes made afterwards.
    static constexpr std::uint32_t kDefaultDeviceHashSeed = 0x4B4F5256u;  // "KORV"
    std::uint32_t deviceHashSeed = kDefaultDeviceHashSeed;
    // How many times in a row an "/auth" answer asking for another authorization (205, 410, 300) is
    // followed before the authorization is reported as failed.
    int authRepeatLimit = 3;

    static const ProfileSettings& Current();
    static void Set(const ProfileSettings& settings);
    // Back to "read the file on next use".
    static void Reset();
    // False (with the reason) for text that is not a settings object; `out` keeps what it had then.
    static bool FromJson(const std::string& text, ProfileSettings& out, std::string& error);
};

}  // namespace mx
