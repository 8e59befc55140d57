#pragma once
// The debug settings file of the main job's run. The shipped settings are a release (every switch
// off); the headless run turns on _isDebugInBuild from a file of its own under the persistent folder.
// The file leaves out the start tutorial's switch, so a new player's run plays the first tutorial
// (app/game/MainJobTutorial.h); a developer may still add "_autoCompliteStartTutorial": true to the
// file to skip it. The first rider setup is not switched off either: the run plays it from a rider
// setup script (see src/frame/setup/RiderSetupScript.h).
#include <filesystem>

namespace mx::app {

class RunDebugSettings {
public:
    RunDebugSettings() = delete;

    static constexpr const char* FileName = "debug_configs.json";
    static constexpr const char* RiderSetupFileName = "rider_setup.json";

    // Writes the run's file (replacing an older one); false, logged, when it cannot be written.
    static bool Write(const std::filesystem::path& file);
    // Reads the file into the live DebugConfigs (after its wake, which applied the shipped release
    // settings); false, logged, when it is missing or does not decode, the switches then unchanged.
    static bool Apply(const std::filesystem::path& file);
    // Writes a default rider setup script when the file is missing (an existing one is kept, so it can
    // be edited to name another rider); false, logged, when it cannot be written.
    static bool WriteRiderSetupScript(const std::filesystem::path& file);
};

}  // namespace mx::app
