#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/settings/SliderLevelWrapper.h"
#include "src/frame/settings/SliderSwitchWrapper.h"

namespace mx {

class IAudioSettings;

// The settings' system tab: graphics quality, music and sounds. Reads the current values when it
// opens (writing none of the settings), then writes each change at once.
class SettingsSystemTab : public engine::MonoBehaviour {
public:
    SettingsSystemTab() = default;
    SettingsSystemTab(const SettingsSystemTab&) = default;

    engine::Ref<SliderLevelWrapper> _qualitySlider;
    engine::Ref<SliderSwitchWrapper> _musicToggle;
    engine::Ref<SliderSwitchWrapper> _soundsToggle;

    void OnEnable() override;
    void OnDisable() override;

    // The registered audio player, else the engine mixer's stand-in.
    static IAudioSettings& Audio();

private:
    void OnQuality(int level);
    void OnMusic(bool on);
    void OnSounds(bool on);
};

}  // namespace mx
