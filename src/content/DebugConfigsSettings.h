#pragma once

#include "engine/json/JsonRecord.h"

namespace mx {

// The stored debug switches of a build: a settings file shipped among the built-in resources
// (Settings/DebugConfigs). Keys are the switch names; a missing key is off.
struct DebugConfigsSettings {
    bool _isDebugInBuild = false;
    bool _isAllwaysRelease = false;
    bool _showSuddenDeathTrack = false;
    bool _autoCompliteStartTutorial = false;
    bool _autoCompliteRiderSetup = false;
    bool _isCDN = false;
    bool _isContentDebug = false;
    bool _showDevPanel = false;
};
MX_JSON_RECORD(DebugConfigsSettings, _isDebugInBuild, _isAllwaysRelease, _showSuddenDeathTrack,
               _autoCompliteStartTutorial, _autoCompliteRiderSetup, _isCDN, _isContentDebug, _showDevPanel)

}  // namespace mx
