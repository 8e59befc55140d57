#pragma once

namespace mx {

// Hooks the login sync in once at start-up, before the profile and currency installs (which put their
// stand-ins only where nothing is registered): the login sync as ILoginSync and as the currency merge,
// the statistics as the coins-earned count, the profile facade, and the stand-ins of the menu objects
// that do not exist yet (customization, garage, animations, leagues).
class SyncInstall {
public:
    SyncInstall() = delete;
    static void Install();
};

}  // namespace mx
