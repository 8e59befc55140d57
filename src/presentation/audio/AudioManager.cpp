#include "src/presentation/audio/AudioManager.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "src/presentation/audio/AudioPlayer.h"
#include "src/presentation/audio/GlobalAudioManager.h"

namespace mx {

void AudioManager::OnEnable() {
    if (GlobalAudioManager* global = GlobalAudioManager::Instance()) global->CurrentManager = this;
    ILevelMusic::Register(this);
}

void AudioManager::OnDisable() {
    ILevelMusic::Unregister(this);
    GlobalAudioManager* global = GlobalAudioManager::Existing();
    if (global == nullptr) return;
    if (global->CurrentManager == this) global->CurrentManager = nullptr;
    global->StopPlaylist();
    global->StopAmbientSounds();
    // The level's own ambience is a group of its own: it would loop on into the next scene.
    if (!_ambianceSound.empty()) engine::AudioMiddleware::StopAllOfSound(_ambianceSound);
}

void AudioManager::Start() {
    // Every button in memory, shown or not; the click plays through the global manager of the moment.
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(true)) {
        if (button->gameObject()->name().find(ClickMark) == std::string::npos) continue;
        button->onClick.Add([] {
            if (GlobalAudioManager* global = GlobalAudioManager::Instance()) global->PlaySound(ClickSound);
        });
    }
}

void AudioManager::BuildScene() {
    engine::GameObject* audio = engine::GameObject::Create("AudioManager");
    audio->AddComponent<AudioPlayer>();
    audio->AddComponent<AudioManager>();
}

void AudioManager::SetMusicList(const std::string& playlistName) {
    _playlistName = playlistName;
    if (GlobalAudioManager* global = GlobalAudioManager::Instance()) global->StartPlaylist(playlistName);
}

void AudioManager::StartAmbianceSound(const std::string& soundName) {
    _ambianceSound = soundName;
    if (GlobalAudioManager* global = GlobalAudioManager::Instance()) global->PlaySound(soundName);
}

}  // namespace mx
