#pragma once

#include <optional>
#include <string>

namespace mx {

// What the settings popup's profile tab shows of the running profile: its nickname and Instagram
// name. The account side registers it in the service container; with none registered, or no profile
// running, the tab shows the stored copies.
class ISettingsProfile {
public:
    struct Names {
        std::string nickname;
        std::string insta;
    };

    virtual ~ISettingsProfile() = default;
    // The running profile's names; nothing while no profile is running.
    virtual std::optional<Names> RunningNames() const = 0;
};

}  // namespace mx
