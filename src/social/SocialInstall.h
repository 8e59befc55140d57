#pragma once

namespace mx {

// The social subsystem is not built yet: its stand-ins hold the places the lower subsystems ask for
// (the profile's social side, the weekly rating, the login, nickname and link-accounts screens, the
// avatar service's step of the first service bootstrap). Once at start-up, before the bootstraps wake.
class SocialInstall {
public:
    SocialInstall() = delete;

    // Registers each stand-in whose interface has no service in the container yet, and the stand-in
    // screens' templates.
    static void RegisterStandIns();
};

}  // namespace mx
