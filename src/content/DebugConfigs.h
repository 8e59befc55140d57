#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "src/content/DebugConfigsSettings.h"
#include "src/frame/Singleton.h"

namespace mx {

// The build's debug switches. They come from our settings file (never from the compiler's build
// type) and are all cleared at wake unless _isDebugInBuild is on, so a release settings file cannot
// leave a debug switch on by accident. Read on every use.
class DebugConfigs : public Singleton<DebugConfigs> {
public:
    static constexpr const char* SettingsAssetPath = "Settings/DebugConfigs";

    DebugConfigs() = default;
    DebugConfigs(const DebugConfigs&) = default;

    bool _isDebugInBuild = false;
    bool _isAllwaysRelease = false;
    bool _showSuddenDeathTrack = false;
    bool _autoCompliteStartTutorial = false;
    bool _autoCompliteRiderSetup = false;
    bool _isCDN = false;
    bool _isContentDebug = false;
    bool _showDevPanel = false;  // the developer panel in the menu; never in a release configuration

    // The settings file read at wake; empty for none (an instance created on first use, whose
    // switches all stay off).
    std::string _settingsPath;

    bool IsAllwaysRelease() const { return _isAllwaysRelease; }
    bool ShowSuddenDeathTrack() const { return _showSuddenDeathTrack; }
    bool AutoCompliteStartTutorial() const { return _autoCompliteStartTutorial; }
    bool AutoCompliteRiderSetup() const { return _autoCompliteRiderSetup; }
    bool IsCDN() const { return _isCDN; }
    bool IsContentDebug() const { return _isContentDebug; }
    bool ShowDevPanel() const { return _showDevPanel; }

    // The presets of a build.
    void ReleaseBuild();
    void ReplayBuild();

    void Apply(const DebugConfigsSettings& settings);
    // Reads a settings file among the built-in resources; false (logged) when it is missing or
    // unreadable, the switches then unchanged.
    bool LoadSettings(const std::string& resourcePath);

    void Awake() override;
    void OnDestroy() override;

    // Switch the seven switches off (what wake does without _isDebugInBuild).
    void ClearSwitches();

private:
    static inline engine::Ref<DebugConfigs> _registered;
};

}  // namespace mx
