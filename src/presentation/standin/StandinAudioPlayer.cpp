/*
 * Treats each audio switch as a volume under one key, written to both the main mixer and the
 * stored preferences but read back from the preferences alone.
 */
#include "src/presentation/standin/StandinAudioPlayer.h"

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/storage/PlayerPrefs.h"

namespace mx::standin {

namespace {

bool IsOn(const char* key) {
    // A key that was never stored counts as on; a stored -80 is not above kMutedDb, so it reads as
    // off.
    return !engine::storage::PlayerPrefs::HasKey(key) ||
           engine::storage::PlayerPrefs::GetFloat(key) > StandinAudioPlayer::kMutedDb;
}

void Mute(const char* key, bool mute) {
    const float volume = mute ? StandinAudioPlayer::kMutedDb : 0.0f;
    // With no main mixer the choice is still stored below.
    if (std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::main()) mixer->SetFloat(key, volume);
    engine::storage::PlayerPrefs::SetFloat(key, volume);
}

}  // namespace

bool StandinAudioPlayer::IsMusicOn() const {
    return IsOn("MusicVolume");
}
bool StandinAudioPlayer::IsSoundsOn() const {
    return IsOn("SoundsVolume");
}
void StandinAudioPlayer::MuteMusic(bool mute) {
    Mute("MusicVolume", mute);
}
void StandinAudioPlayer::MuteSounds(bool mute) {
    Mute("SoundsVolume", mute);
}

}  // namespace mx::standin
