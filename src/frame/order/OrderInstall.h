#pragma once

namespace mx {

// Hooks the start-game order and the splash in once at start-up, before the first scene: stand-ins take
// the places of the scene loader, the popups, the start-up checks and the bundle catalogue while nothing
// real is registered for them, and the components can be named in data templates ("OrderActions" with
// the reference fields "_updateMainBundleHandler" and "_riderSetup", "SplashController",
// "StandinFirstRiderSetup", "StandinMenuContentUpdate").
class OrderInstall {
public:
    OrderInstall() = delete;

    static void Install();
    // Registers each stand-in whose interface has no service in the container yet.
    static void RegisterStandIns();
    static void RegisterComponentTypes();
};

}  // namespace mx
