/*
 * Loads the audio content on waking, then passes playlist and sound requests on to the middleware.
 * The object outlives scene changes, so it can listen for scene loads and switch to the menu music
 * when the menu scene arrives. A separate reference to the live instance lets callers reach it
 * during teardown without creating one.
 */
#include "src/presentation/audio/GlobalAudioManager.h"

#include <filesystem>

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "src/content/Loader.h"

namespace mx {

void GlobalAudioManager::Awake() {
    _existing = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    const std::string path = (std::filesystem::path(engine::Application::streamingAssetsPath()) / ContentPath).string();
    // Missing content leaves a silent game (each unknown name is logged once), never a stopped one.
    _contentLoaded = std::filesystem::exists(path) && engine::AudioMiddleware::Instance().LoadContent(path);
    if (!_contentLoaded) engine::Debug::LogError("Audio: no audio content at " + path);
}

// The flag keeps the handler subscribed at most once, however often this is called.
void GlobalAudioManager::OnEnable() {
    if (_listening) return;
    engine::SceneManager::sceneLoaded.Add(this, &GlobalAudioManager::DisablePlaylistsOnChangeScene);
    _listening = true;
}

void GlobalAudioManager::OnDisable() {
    if (!_listening) return;
    engine::SceneManager::sceneLoaded.Remove(this, &GlobalAudioManager::DisablePlaylistsOnChangeScene);
    _listening = false;
}

// OnDisable may already have run; its flag makes this second call harmless. The reference is
// cleared only if it still points here, so another instance that woke later keeps its own.
void GlobalAudioManager::OnDestroy() {
    OnDisable();
    if (_existing.Get() == this) _existing.Reset();
    Singleton<GlobalAudioManager>::OnDestroy();
}

void GlobalAudioManager::DisablePlaylistsOnChangeScene(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() != Loader::MenuScene) return;
    // Must come before StartPlaylist, or it would silence the menu music as well.
    engine::AudioMiddleware::StopEverything();
    StartPlaylist(MenuPlaylist);
}

void GlobalAudioManager::StartPlaylist(const std::string& name) {
    engine::AudioMiddleware::StartPlaylist(name);
}

void GlobalAudioManager::StopPlaylist() {
    engine::AudioMiddleware::StopPlaylist();
}

void GlobalAudioManager::PlaySound(const std::string& name) {
    engine::AudioMiddleware::PlaySound(name, 1.0f);
}

void GlobalAudioManager::StopAmbientSounds() {
    engine::AudioMiddleware::StopAllOfSound(AmbientGroup);
}

}  // namespace mx
