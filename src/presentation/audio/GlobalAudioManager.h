#pragma once
// The application-wide front to the audio middleware. It loads the shipped audio content when it wakes
// (so every name the game plays exists) and restarts the menu playlist whenever the menu scene loads.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "src/frame/Singleton.h"

namespace mx {

class AudioManager;

class GlobalAudioManager final : public Singleton<GlobalAudioManager> {
public:
    static constexpr const char* MenuPlaylist = "MenuMusic";
    static constexpr const char* AmbientGroup = "Ambient";
    // Under the shipped data folder; written by our sound tool at build time.
    static constexpr const char* ContentPath = "Audio/AudioContent.json";

    // The one that exists, without making one (for calls while scenes go).
    static GlobalAudioManager* Existing() { return _existing.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartPlaylist(const std::string& name);
    void StopPlaylist();
    void PlaySound(const std::string& name);
    void StopAmbientSounds();

    // The scene's audio manager enabled last (none outside scenes that have one).
    AudioManager* CurrentManager = nullptr;
    bool contentLoaded() const { return _contentLoaded; }

private:
    void DisablePlaylistsOnChangeScene(engine::Scene scene, engine::LoadSceneMode mode);
    static inline engine::Ref<GlobalAudioManager> _existing;
    bool _contentLoaded = false;
    bool _listening = false;
};

}  // namespace mx
