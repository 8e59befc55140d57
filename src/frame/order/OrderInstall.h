#pragma once

namespace mx {

// The start-game order's component types for data templates ("OrderActions" with the reference fields
// "_updateMainBundleHandler" and "_riderSetup", "SplashController", "StandinFirstRiderSetup",
// "StandinMenuContentUpdate"), for the composition root.
class OrderInstall {
public:
    OrderInstall() = delete;

    static void RegisterComponentTypes();
};

}  // namespace mx
