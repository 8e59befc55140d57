#pragma once
// The music and sound switches: the mixer's "MusicVolume" and "SoundsVolume" in dB, stored under the
// same keys in the engine's own preference store (not the game's preference facade). Absent means on
// at 0 dB; muting stores and sets -80. The component sets the stored levels on the mixer at start.
#include "engine/core/MonoBehaviour.h"
#include "src/frame/settings/IAudioSettings.h"

namespace mx {

class AudioPlayer final : public engine::MonoBehaviour {
public:
    static constexpr const char* MusicVolume = "MusicVolume";
    static constexpr const char* SoundsVolume = "SoundsVolume";
    static constexpr float MutedDb = -80.0f;

    static bool IsMusicOn();
    static bool IsSoundsOn();
    static void MuteMusic(bool mute);
    static void MuteSounds(bool mute);
    void MuteMusicExt(bool mute) { MuteMusic(mute); }
    void MuteSoundsExt(bool mute) { MuteSounds(mute); }

    void Start() override;

    // The switches as the settings popup reaches them through the service container.
    class Settings final : public IAudioSettings {
    public:
        bool IsMusicOn() const override { return AudioPlayer::IsMusicOn(); }
        bool IsSoundsOn() const override { return AudioPlayer::IsSoundsOn(); }
        void MuteMusic(bool mute) override { AudioPlayer::MuteMusic(mute); }
        void MuteSounds(bool mute) override { AudioPlayer::MuteSounds(mute); }
    };
};

}  // namespace mx
