#pragma once

#include "src/frame/settings/IAudioSettings.h"

namespace mx::standin {

// The audio player's switches until the audio code registers its own: the engine mixer's "MusicVolume"
// and "SoundsVolume" and the engine store's floats of the same names.
class StandinAudioPlayer : public IAudioSettings {
public:
    static constexpr float kMutedDb = -80.0f;

    bool IsMusicOn() const override;
    bool IsSoundsOn() const override;
    void MuteMusic(bool mute) override;
    void MuteSounds(bool mute) override;
};

}  // namespace mx::standin
