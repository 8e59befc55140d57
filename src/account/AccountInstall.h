#pragma once

namespace mx {

// Hooks the account code into the frame once at start-up, before the bootstraps wake: the push token
// holder takes its step in the first service bootstrap, and the scene-placed account components can
// be named in data templates.
class AccountInstall {
public:
    AccountInstall() = delete;

    static void Install();
    static void RegisterComponentTypes();
};

}  // namespace mx
