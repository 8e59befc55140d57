#pragma once

#include <filesystem>

namespace mx {

// Start-up of the first rider setup, after the popups' install and with the engine running: builds the
// setup into the menu scene (the FirstRiderSetup with its jersey fields, butt-patch toggles and jersey
// model, and the SdftextToTexture with its camera and texts), links it as the start-game order's rider
// setup in place of the stand-in, and registers the component types "FirstRiderSetup" and
// "SdftextToTexture".
class SetupInstall {
public:
    SetupInstall() = delete;

    static void Install();

    // Headless runs: the menu also gets a RiderSetupScript read from this file (see RiderSetupScript.h);
    // an empty path turns it off. A file that cannot be read logs an error and plays nothing.
    static void UseScript(std::filesystem::path file);
};

}  // namespace mx
