#pragma once

#include "engine/core/Event.h"

namespace mx {

// What the start-game order asks of the menu's first rider setup. The component that implements it is
// set as the order's rider-setup link in the menu scene.
class IFirstRiderSetup {
public:
    virtual ~IFirstRiderSetup() = default;

    virtual bool IsRiderSetupCompleted() const = 0;
    // Runs the setup when it is still needed; raises OnFirstSetupFin when it ends.
    virtual void CheckNeedRiderSetup() = 0;
    // Marks the setup done without raising the finish event.
    virtual void RiderSetupNoNeeded() = 0;
    // The one-time first coins grant with its popup.
    virtual void ShowAddCoins() = 0;
    virtual engine::Event<>& OnFirstSetupFin() = 0;
};

}  // namespace mx
