/*
 * Connects the quality slider and two audio switches to the engine's quality level, the
 * preferences and the audio service. OnEnable copies current values into the controls before
 * subscribing, and the handlers then apply each change made by the player. OnDisable undoes the
 * subscriptions.
 */
#include "src/frame/settings/SettingsSystemTab.h"

#include "engine/core/QualitySettings.h"
#include "src/frame/GameSettingsController.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/settings/IAudioSettings.h"

namespace mx {

// Callers get a usable reference in either case and need no null test. The lookup is repeated at
// each call, so audio registered later replaces the fallback.
IAudioSettings& SettingsSystemTab::Audio() {
    if (auto* audio = AllServices::Container().Single<IAudioSettings>()) return *audio;
    // No audio registered (a test without the presentation side): switches that stay on and do nothing.
    struct NoAudio final : IAudioSettings {
        bool IsMusicOn() const override { return true; }
        bool IsSoundsOn() const override { return true; }
        void MuteMusic(bool) override {}
        void MuteSounds(bool) override {}
    };
    // Static, so the returned reference stays valid after the call.
    static NoAudio none;
    return none;
}

void SettingsSystemTab::OnEnable() {
    const int quality = GameSettingsController::LatestSettedQuality();
    if (SliderLevelWrapper* slider = _qualitySlider.Get()) {
        // SetValue does not raise OnValueChanged, so showing the level does not run OnQuality. It
        // also clamps: level 5 on a three-label slider selects level 2.
        slider->SetValue(quality);
        slider->OnValueChanged.Add(this, &SettingsSystemTab::OnQuality);
    }
    // Brings the engine in line with the remembered level, and skips the call when they already
    // agree.
    if (engine::QualitySettings::GetQualityLevel() != quality) engine::QualitySettings::SetQualityLevel(quality);
    if (SliderSwitchWrapper* music = _musicToggle.Get()) {
        // Set before the listener is added, so an event raised by this assignment could not come
        // back to OnMusic as a player's choice.
        music->set_isOn(Audio().IsMusicOn());
        music->onValueChanged.Add(this, &SettingsSystemTab::OnMusic);
    }
    if (SliderSwitchWrapper* sounds = _soundsToggle.Get()) {
        sounds->set_isOn(Audio().IsSoundsOn());
        sounds->onValueChanged.Add(this, &SettingsSystemTab::OnSounds);
    }
}

void SettingsSystemTab::OnDisable() {
    if (SliderLevelWrapper* slider = _qualitySlider.Get())
        slider->OnValueChanged.Remove(this, &SettingsSystemTab::OnQuality);
    if (SliderSwitchWrapper* music = _musicToggle.Get())
        music->onValueChanged.Remove(this, &SettingsSystemTab::OnMusic);
    if (SliderSwitchWrapper* sounds = _soundsToggle.Get()) {
        sounds->onValueChanged.Remove(this, &SettingsSystemTab::OnSounds);
    }
}

// Applies the level at once and stores it for later runs; the slider calls this at release, not
// during the drag.
void SettingsSystemTab::OnQuality(int level) {
    engine::QualitySettings::SetQualityLevel(level);
    PrefsHelper::SetInt(PrefsKeys::QualityLevel, level);
}

void SettingsSystemTab::OnMusic(bool on) {
    // The switch says "on" while the service takes "mute", hence the inversion: on = true becomes
    // MuteMusic(false).
    Audio().MuteMusic(!on);
}

void SettingsSystemTab::OnSounds(bool on) {
    Audio().MuteSounds(!on);
}

}  // namespace mx
