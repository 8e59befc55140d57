#pragma once

namespace mx {

// Hooks the login sync in once at start-up, before the profile and currency installs (which put their
// stand-ins only where nothing is registered): the login sync as ILoginSync and as the currency merge,
// the statistics as the coins-earned count, and the profile facade. (The garage's and the leagues'
// stand-ins are the customization's and the social side's.)
class SyncInstall {
public:
    SyncInstall() = delete;
    static void Install();
};

}  // namespace mx
