#pragma once

#include <filesystem>

namespace mx {

class FirstRiderSetup;
class SdftextToTexture;

// The first rider setup's view builders and component types, for the composition root.
class SetupInstall {
public:
    SetupInstall() = delete;

    // The component types "FirstRiderSetup" and "SdftextToTexture".
    static void RegisterComponentTypes();
    // The FirstRiderSetup with its jersey fields, butt-patch toggles and jersey model, and the
    // SdftextToTexture with its camera and texts, in the scene being built.
    static FirstRiderSetup* BuildSetup();
    // The SdftextToTexture with its camera (disabled: it renders on request) and the two texts laid out in
    // front of it, one world unit a pixel of the texture.
    static SdftextToTexture* BuildJerseyTexts();
    // Headless runs: a RiderSetupScript read from this file (see RiderSetupScript.h) that plays a new
    // player's setup. A file that cannot be read logs an error and adds nothing.
    static void AddScriptPlayer(const std::filesystem::path& file);
};

}  // namespace mx
