#pragma once

namespace mx {

// Hooks the profile manager in once at start-up, before the bootstraps wake: it takes its step of the
// second service bootstrap (registered also as IProfilePrefsSync and IOrderProfile), and a stand-in holds
// the login sync's place while nothing real is registered for it.
class ProfileInstall {
public:
    ProfileInstall() = delete;

    static void Install();
    // Registers each stand-in whose interface has no service in the container yet.
    static void RegisterStandIns();
};

}  // namespace mx
