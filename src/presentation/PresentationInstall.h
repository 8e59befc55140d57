#pragma once

namespace mx {

// The presentation subsystem is not built yet: the audio player's switches and the audio service's
// step of the first service bootstrap are stand-ins. Once at start-up, before the bootstraps wake.
class PresentationInstall {
public:
    PresentationInstall() = delete;

    // Registers each stand-in whose interface has no service in the container yet.
    static void RegisterStandIns();
};

}  // namespace mx
