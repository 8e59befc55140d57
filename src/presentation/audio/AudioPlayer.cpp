/*
 * Keeps each switch as one dB value under one key, which names both the mixer parameter and the
 * stored preference. Muting writes both, the queries read only the preference, and Start copies
 * the preferences to the mixer.
 */
#include "src/presentation/audio/AudioPlayer.h"

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/storage/PlayerPrefs.h"

namespace mx {

namespace {

using engine::storage::PlayerPrefs;

// A key never stored counts as on. A stored 0 is above -80 and reads as on; a stored -80 is not
// and reads as off.
bool IsOn(const char* key) {
    return !PlayerPrefs::HasKey(key) || PlayerPrefs::GetFloat(key) > AudioPlayer::MutedDb;
}

// Without a main mixer the level is dropped, but Mute still stores it for a later Start to apply.
void SetMixer(const char* key, float db) {
    if (std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::main()) mixer->SetFloat(key, db);
}

void Mute(const char* key, bool mute) {
    const float db = mute ? AudioPlayer::MutedDb : 0.0f;
    SetMixer(key, db);
    PlayerPrefs::SetFloat(key, db);
}

}  // namespace

bool AudioPlayer::IsMusicOn() {
    return IsOn(MusicVolume);
}
bool AudioPlayer::IsSoundsOn() {
    return IsOn(SoundsVolume);
}
void AudioPlayer::MuteMusic(bool mute) {
    Mute(MusicVolume, mute);
}
void AudioPlayer::MuteSounds(bool mute) {
    Mute(SoundsVolume, mute);
}

void AudioPlayer::Start() {
    SetMixer(MusicVolume, PlayerPrefs::GetFloat(MusicVolume, 0.0f));
    SetMixer(SoundsVolume, PlayerPrefs::GetFloat(SoundsVolume, 0.0f));
}

}  // namespace mx
