#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace mx {

// What the first rider setup needs of the account, the debug switches and the rider's customization.
// Registered in the service container by the code above the frame; with none registered the setup is
// never skipped, grants nothing and dresses nothing.
class IRiderSetupServices {
public:
    virtual ~IRiderSetupServices() = default;

    // The debug switch that counts the setup as done.
    virtual bool AutoCompleteRiderSetup() const = 0;
    // Whether the last authorization reply names a Facebook, Apple or Google account.
    virtual bool IsHaveSoc() const = 0;
    // The first coins grant; true when it was granted now.
    virtual bool GrantFirstCoins() = 0;
    // Dresses the item named `itemName` of the scene's rider customization `rider` (nothing when it is
    // not one or not ready) with `style`, and brings the customization panel (`panel` when it is one,
    // else the registered one) to it. `itemIndex` keeps the item's position between calls (-1 before
    // it is found).
    virtual void DressItem(engine::MonoBehaviour* rider, engine::MonoBehaviour* panel, const std::string& itemName,
                           int style, int& itemIndex) = 0;
};

}  // namespace mx
