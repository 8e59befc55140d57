#pragma once

#include "src/frame/setup/IRiderSetupServices.h"

namespace mx {

// The first rider setup's services: the scene's debug switches, the profile manager's social link,
// the first coins grant and the rider's customization controller with the customization panel.
class RiderSetupServices final : public IRiderSetupServices {
public:
    bool AutoCompleteRiderSetup() const override;
    bool IsHaveSoc() const override;
    bool GrantFirstCoins() override;
    void DressItem(engine::MonoBehaviour* rider, engine::MonoBehaviour* panel, const std::string& itemName, int style,
                   int& itemIndex) override;
};

}  // namespace mx
