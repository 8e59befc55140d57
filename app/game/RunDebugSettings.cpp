/*
 * Writes the run's two JSON files and loads the debug one into the live DebugConfigs. Write starts
 * from default settings, changes two switches and replaces the file; Apply reads such a file back,
 * so it has to come after Write in a fresh folder. Failures come back as false rather than as
 * exceptions from the file calls.
 */
#include "app/game/RunDebugSettings.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "src/content/DebugConfigs.h"
#include "src/content/DebugConfigsSettings.h"
#include "src/content/JsonSaveLoad.h"
#include "src/frame/QuorExt.h"

namespace mx::app {

bool RunDebugSettings::Write(const std::filesystem::path& file) {
    DebugConfigsSettings settings;
    settings._isDebugInBuild = true;
    // Bundles come from the CDN, as in a release build's preset, so a run takes the manifest's path.
    settings._isCDN = true;
    // The error_code overload keeps a failed folder creation from throwing. The code isn't read,
    // because a folder that is still missing shows up as a failed open below.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The start tutorial's switch stays out of the file: a missing key keeps the shipped value (off).
    nlohmann::json written = nlohmann::json::parse(QuorExt::ToJson(settings), nullptr, false);
    if (written.is_object()) written.erase("_autoCompliteStartTutorial");
    // Parsing runs with exceptions off, so text that doesn't parse gives a discarded value; the
    // serialized settings are then written as they are, with no key removed.
    out << (written.is_discarded() ? QuorExt::ToJson(settings) : written.dump());
    // A failed open sets the stream's fail state and turns the output above into a no-op, so this
    // one test covers opening as well.
    if (!out) {
        engine::Debug::LogError("Debug settings: cannot write \"" + file.string() + "\"");
        return false;
    }
    return true;
}

bool RunDebugSettings::WriteRiderSetupScript(const std::filesystem::path& file) {
    std::error_code ec;
    // Has to come before the stream is opened, since trunc would empty an existing script.
    if (std::filesystem::exists(file, ec)) return true;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << R"({"nickname": "Rider07", "jerseyNumber": "7", "jerseyName": "Rider", "buttpatch": 1})" << '\n';
    if (!out) {
        engine::Debug::LogError("Rider setup script: cannot write \"" + file.string() + "\"");
        return false;
    }
    return true;
}

bool RunDebugSettings::Apply(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("Debug settings: no file \"" + file.string() + "\"; the shipped switches stay");
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Decoding goes into a separate object, so a bad file is turned away before the live configs
    // are touched.
    auto settings = JsonSaveLoad::JsonDecode<DebugConfigsSettings>(text);
    if (!settings) {
        engine::Debug::LogError("Debug settings: \"" + file.string() + "\" does not decode; the shipped switches stay");
        return false;
    }
    DebugConfigs* configs = DebugConfigs::Instance();
    if (configs == nullptr) return false;
    configs->Apply(*settings);
    // The values are read back from configs after Apply, so the line shows the switches in force,
    // not the file's text.
    engine::Debug::Log(std::string("Debug settings of this run from ") + file.string() +
                       ": _isDebugInBuild, AutoCompliteStartTutorial, AutoCompliteRiderSetup, IsCDN = " +
                       (configs->_isDebugInBuild ? "on" : "off") + ", " +
                       (configs->AutoCompliteStartTutorial() ? "on" : "off") + ", " +
                       (configs->AutoCompliteRiderSetup() ? "on" : "off") + ", " + (configs->IsCDN() ? "on" : "off"));
    return true;
}

}  // namespace mx::app
