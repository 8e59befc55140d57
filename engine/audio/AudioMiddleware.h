#pragma once
// The audio middleware: named sounds (sound groups with variations), buses with
// fades, music playlists with fades, and stop-everything. Content comes from a JSON
// file or is added in code. A name it does not know plays nothing and is logged
// once per name.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

struct SoundGroupSettings {
    std::string name;
    std::vector<std::shared_ptr<AudioClip>> variations;  // one is picked per play, in turn
    float volume = 1.0f;
    std::string bus;         // empty: no bus
    std::string mixerGroup;  // default "Sounds"
    bool loop = false;
};

struct BusSettings {
    std::string name;
    float volume = 1.0f;
    std::string mixerGroup;
};

struct PlaylistSettings {
    std::string name;
    std::vector<std::shared_ptr<AudioClip>> songs;
    bool loop = true;
    std::string mixerGroup = "Music";
};

class AudioMiddleware : public AudioClient {
public:
    static AudioMiddleware& Instance();

    // {"buses": [{"name", "volume", "mixerGroup"}],
    //  "soundGroups": [{"name", "clips": [wav paths], "volume", "bus", "mixerGroup", "loop"}],
    //  "playlists": [{"name", "songs": [wav paths], "loop", "mixerGroup"}]}; paths relative to the file.
    bool LoadContent(const std::string& path);
    bool LoadContentJson(const std::string& text, const std::string& baseDir);
    void AddSoundGroup(SoundGroupSettings s);
    void AddBus(BusSettings b);
    void AddPlaylist(PlaylistSettings p);
    void ClearContent();  // also stops everything and forgets logged names
    void set_mixer(std::shared_ptr<AudioMixer> m) { mixer_ = std::move(m); }

    // --- What the game calls.
    static bool PlaySound(const std::string& name, float volume = 1.0f, std::optional<float> pitch = std::nullopt,
                          float delaySeconds = 0.0f);
    static bool StartPlaylist(const std::string& name);
    static void StopPlaylist();
    static void StopEverything();
    static void StopAllOfSound(const std::string& soundGroup);
    static void StopBus(const std::string& bus);
    static void FadePlaylistToVolume(float targetVolume, float seconds);
    static void FadeBusToVolume(const std::string& bus, float targetVolume, float seconds, bool stopAfterFade = false);

    // --- Queries.
    bool IsSoundPlaying(const std::string& soundGroup) const;
    int VoiceCount(const std::string& soundGroup) const;
    const std::string& currentPlaylist() const { return playlist_.name; }
    bool isPlaylistPlaying() const { return playlist_.voice != 0; }
    float playlistVolume() const { return playlist_.volume.value; }
    float BusVolume(const std::string& bus) const;

    // Drops every voice without recording a call (runtime shutdown).
    void StopAllVoices() { StopEverythingImpl(); }

    void AudioTick(float dt) override;

private:
    struct Fade {
        float value = 1.0f;
        float from = 1.0f;
        float to = 1.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool active = false;
        bool stopAfter = false;
        // True on the tick the fade ends.
        bool Step(float dt);
        void Start(float target, float seconds, bool stop);
    };
    struct Voice {
        std::string group;
        std::string bus;
        std::string mixerGroup;
        std::shared_ptr<AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        float delay = 0.0f;
        AudioRenderer::VoiceId id = 0;
    };
    struct Playlist {
        std::string name;
        size_t song = 0;
        AudioRenderer::VoiceId voice = 0;
        Fade volume;
    };

    AudioMiddleware();
    bool PlaySoundImpl(const std::string& name, float volume, std::optional<float> pitch, float delay);
    bool StartPlaylistImpl(const std::string& name);
    void StartSong();
    void StopPlaylistImpl();
    void StopEverythingImpl();
    void StopAllOfSoundImpl(const std::string& group);
    void StopBusImpl(const std::string& bus);
    void FadeBusImpl(const std::string& bus, float target, float seconds, bool stop);
    void Record(const std::string& kind, const std::string& name, float volume = 1.0f, float value = 0.0f,
                bool flag = false);
    void LogUnknown(const std::string& kind, const std::string& name);
    float VoiceGain(const Voice& v) const;
    float MixerGain(const std::string& group) const;
    void EnsureRegistered();

    std::map<std::string, SoundGroupSettings> groups_;
    std::map<std::string, BusSettings> buses_;
    std::map<std::string, PlaylistSettings> playlists_;
    std::map<std::string, size_t> nextVariation_;
    std::map<std::string, Fade> busFades_;
    std::vector<Voice> voices_;
    Playlist playlist_;
    std::set<std::string> loggedUnknown_;
    std::shared_ptr<AudioMixer> mixer_;
    bool registered_ = false;
};

}  // namespace engine
