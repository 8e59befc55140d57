#pragma once

namespace mx {

// The music and sound switches of the audio player: on while the stored volume is missing or above
// -80 dB; muting sets the mixer's volume parameter to -80 (or back to 0) and stores the same float.
// Registered in the service container by the audio code.
class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;
    virtual bool IsMusicOn() const = 0;
    virtual bool IsSoundsOn() const = 0;
    virtual void MuteMusic(bool mute) = 0;
    virtual void MuteSounds(bool mute) = 0;
};

}  // namespace mx
