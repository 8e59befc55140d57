#pragma once

#include <filesystem>

#include "engine/core/Scene.h"

namespace mx {

// Start-up of the first rider setup, after the popups' install and with the engine running: registers
// the component types "FirstRiderSetup" and "SdftextToTexture". BuildIntoMenu is the menu scene's part
// (the start-up adds it to the menu): the FirstRiderSetup with its jersey fields, butt-patch toggles
// and jersey model, and the SdftextToTexture with its camera and texts, linked as the start-game
// order's rider setup in place of the stand-in.
class SetupInstall {
public:
    SetupInstall() = delete;

    static void Install();
    static void BuildIntoMenu(engine::Scene scene);

    // Headless runs: the menu also gets a RiderSetupScript read from this file (see RiderSetupScript.h);
    // an empty path turns it off. A file that cannot be read logs an error and plays nothing.
    static void UseScript(std::filesystem::path file);
};

}  // namespace mx
