/*
 * Holds the debug switches and decides at wake which of them survive. Awake first settles which
 * instance is the registered one, then loads the settings file if a path is set, and last clears
 * the switches unless the master flag _isDebugInBuild is on. The presets and Apply write the same
 * fields directly, so whichever runs last wins.
 */
#include "src/content/DebugConfigs.h"

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "src/content/JsonSaveLoad.h"

namespace mx {

void DebugConfigs::ReleaseBuild() {
    _isDebugInBuild = true;
    _isCDN = true;
    _isContentDebug = true;
    _isAllwaysRelease = false;
    _showDevPanel = false;
    _showSuddenDeathTrack = false;
    _autoCompliteStartTutorial = false;
    _autoCompliteRiderSetup = false;
}

// Differs from ReleaseBuild in four switches, all on here and off there: the sudden death track,
// the developer panel and the two automatic completions.
void DebugConfigs::ReplayBuild() {
    _isDebugInBuild = true;
    _isCDN = true;
    _isContentDebug = true;
    _isAllwaysRelease = false;
    _showSuddenDeathTrack = true;
    _showDevPanel = true;
    _autoCompliteStartTutorial = true;
    _autoCompliteRiderSetup = true;
}

// Copies the master flag too, so the settings file itself decides whether Awake keeps the values
// it has just loaded.
void DebugConfigs::Apply(const DebugConfigsSettings& settings) {
    _isDebugInBuild = settings._isDebugInBuild;
    _isAllwaysRelease = settings._isAllwaysRelease;
    _showSuddenDeathTrack = settings._showSuddenDeathTrack;
    _autoCompliteStartTutorial = settings._autoCompliteStartTutorial;
    _autoCompliteRiderSetup = settings._autoCompliteRiderSetup;
    _isCDN = settings._isCDN;
    _isContentDebug = settings._isContentDebug;
    _showDevPanel = settings._showDevPanel;
}

bool DebugConfigs::LoadSettings(const std::string& resourcePath) {
    auto text = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!text) {
        engine::Debug::LogError("DebugConfigs: no settings file \"" + resourcePath + "\"; every switch stays off");
        return false;
    }
    auto settings = JsonSaveLoad::JsonDecode<DebugConfigsSettings>(text->text());
    if (!settings) {
        engine::Debug::LogError("DebugConfigs: settings file \"" + resourcePath + "\" does not decode");
        return false;
    }
    // Reached only with fully decoded settings, so a failed load never leaves a mixture of old and
    // new values.
    Apply(*settings);
    return true;
}

// Leaves _isDebugInBuild alone, as it is the condition for clearing and not one of the switches.
void DebugConfigs::ClearSwitches() {
    _showDevPanel = false;
    _isCDN = false;
    _isContentDebug = false;
    _isAllwaysRelease = false;
    _showSuddenDeathTrack = false;
    _autoCompliteStartTutorial = false;
    _autoCompliteRiderSetup = false;
}

void DebugConfigs::Awake() {
    // An instance that is turned down stops here, before it reads the settings file.
    if (!Singleton<>::AwakeUndestroyableOrDestroyComponent(_registered, this)) return;
    if (!_settingsPath.empty()) LoadSettings(_settingsPath);
    // Must follow the load: a file with _isCDN on but _isDebugInBuild off ends with _isCDN off.
    if (!_isDebugInBuild) ClearSwitches();
}

void DebugConfigs::OnDestroy() {
    // Only the registered instance gives up the registration; a duplicate being destroyed must not
    // unregister the one still in use.
    if (_registered.Get() == this) _registered.Reset();
    Singleton<DebugConfigs>::OnDestroy();
}

}  // namespace mx
