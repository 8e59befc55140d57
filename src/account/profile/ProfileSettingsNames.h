#pragma once

#include "src/frame/settings/ISettingsProfile.h"

namespace mx {

// The settings popup's view of the profile manager's names (the manager of the scene, when running).
class ProfileSettingsNames final : public ISettingsProfile {
public:
    std::optional<Names> RunningNames() const override;
};

}  // namespace mx
