/*
 * Plays named sounds and music by keeping a list of voices and one playlist, and refreshing their
 * gains in the renderer as it is ticked. The static calls go through the singleton: they are
 * recorded, change the state here, and start or stop renderer voices. AudioTick then carries
 * things on: it steps the fades, starts delayed voices, drops finished ones and moves to the next
 * song. Content has to be added before a name can play, and a play or fade call registers the
 * object as an audio client.
 */
#include "engine/audio/AudioMiddleware.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"
#include "engine/storage/SafePath.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// std::clamp passes a NaN straight through, so inputs are checked here before they are clamped.
float Sane(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

// Ends exactly on the target, so no rounding error stays in value. True is returned once per fade,
// since an inactive fade returns false.
bool AudioMiddleware::Fade::Step(float dt) {
    if (!active) return false;
    elapsed += dt;
    // A duration of 0 ends on the first step and never reaches the division below.
    if (duration <= 0.0f || elapsed >= duration) {
        value = to;
        active = false;
        return true;
    }
    // From 1 to 0 over 2 s, 0.5 s in: 1 + (0 - 1) * 0.25 = 0.75.
    value = from + (to - from) * (elapsed / duration);
    return false;
}

// Begins at the current value, so replacing a running fade makes no jump: interrupt a fade from 1
// to 0 at 0.5 and the new one runs from 0.5. The new stop flag also replaces the old one, so a
// later fade without it cancels a pending stop. A non-finite target holds the current value.
void AudioMiddleware::Fade::Start(float target, float seconds, bool stop) {
    from = value;
    to = std::clamp(Sane(target, value), 0.0f, 1.0f);
    duration = std::max(0.0f, Sane(seconds, 0.0f));
    elapsed = 0.0f;
    active = true;
    stopAfter = stop;
}

AudioMiddleware& AudioMiddleware::Instance() {
    static AudioMiddleware m;
    return m;
}

AudioMiddleware::AudioMiddleware() = default;

void AudioMiddleware::EnsureRegistered() {
    AudioModule::Ensure();  // a runtime ticks us only once its audio module exists
    // registered_ is never cleared, so AddClient is called once for the life of the singleton.
    if (!registered_) {
        AudioSystem::Instance().AddClient(this);
        registered_ = true;
    }
}

void AudioMiddleware::Record(const std::string& kind, const std::string& name, float volume, float value, bool flag) {
    AudioRecord r;
    r.time = AudioSystem::Instance().clock();
    r.kind = kind;
    r.name = name;
    r.volume = volume;
    r.value = value;
    r.flag = flag;
    AudioSystem::Instance().recorder().Add(std::move(r));
}

void AudioMiddleware::LogUnknown(const std::string& kind, const std::string& name) {
    // insert reports whether the key is new, so a missing name warns once per kind until
    // ClearContent empties the set.
    if (loggedUnknown_.insert(kind + ":" + name).second) {
        Debug::LogWarning("Audio: no " + kind + " named '" + name + "'; nothing plays");
    }
}

bool AudioMiddleware::LoadContent(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("Audio: cannot open content file '" + path + "'");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // Clip paths resolve against the folder of the content file: for "data/audio.json" the base is
    // "data".
    return LoadContentJson(ss.str(), std::filesystem::path(path).parent_path().string());
}

// Returns false on unparsable text or a malformed entry, while a clip that cannot be loaded is
// merely left out. Entries added before the malformed one stay in place, as each is stored as soon
// as it is read.
bool AudioMiddleware::LoadContentJson(const std::string& text, const std::string& baseDir) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Audio: bad content data: ") + e.what());
        return false;
    }
    const std::filesystem::path base(baseDir);
    auto loadClips = [&](const nlohmann::json& list) {
        std::vector<std::shared_ptr<AudioClip>> clips;
        if (!list.is_array()) return clips;
        for (const auto& p : list) {
            if (!p.is_string()) continue;
            // A path that could leave the content folder is refused with its own error line.
            const auto path = storage::SafePath::Join(base, p.get<std::string>());
            if (!path) continue;
            // Null clips are dropped here because playback reads the clip's name without a check;
            // groups and playlists added in code must keep to the same rule.
            if (auto clip = AudioClip::LoadWav(path->string())) clips.push_back(clip);
        }
        return clips;
    };
    try {
        for (const auto& b : j.value("buses", nlohmann::json::array())) {
            AddBus({b.at("name").get<std::string>(), b.value("volume", 1.0f), b.value("mixerGroup", std::string())});
        }
        for (const auto& g : j.value("soundGroups", nlohmann::json::array())) {
            SoundGroupSettings s;
            s.name = g.at("name").get<std::string>();
            s.variations = loadClips(g.value("clips", nlohmann::json::array()));
            s.volume = g.value("volume", 1.0f);
            s.bus = g.value("bus", std::string());
            s.mixerGroup = g.value("mixerGroup", std::string("Sounds"));
            s.loop = g.value("loop", false);
            AddSoundGroup(std::move(s));
        }
        for (const auto& p : j.value("playlists", nlohmann::json::array())) {
            PlaylistSettings s;
            s.name = p.at("name").get<std::string>();
            s.songs = loadClips(p.value("songs", nlohmann::json::array()));
            s.loop = p.value("loop", true);
            s.mixerGroup = p.value("mixerGroup", std::string("Music"));
            AddPlaylist(std::move(s));
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Audio: bad content entry: ") + e.what());
        return false;
    }
    return true;
}

// Replaces a group of the same name. Voices already playing go on with their own clip, but take
// the new group volume at the next tick.
void AudioMiddleware::AddSoundGroup(SoundGroupSettings s) {
    if (s.mixerGroup.empty()) s.mixerGroup = "Sounds";
    const std::string name = s.name;
    groups_[name] = std::move(s);
}

void AudioMiddleware::AddBus(BusSettings b) {
    // The live bus volume is kept in busFades_, which VoiceGain and BusVolume read; buses_ serves
    // as the list of known names.
    busFades_[b.name].value = std::clamp(Sane(b.volume, 1.0f), 0.0f, 1.0f);
    const std::string name = b.name;
    buses_[name] = std::move(b);
}

void AudioMiddleware::AddPlaylist(PlaylistSettings p) {
    const std::string name = p.name;
    playlists_[name] = std::move(p);
}

// Voices are stopped while their ids are still held. Assigning a new Playlist also returns the
// music volume to 1, which StopPlaylistImpl leaves alone. The mixer and the client registration
// are kept.
void AudioMiddleware::ClearContent() {
    StopEverythingImpl();
    groups_.clear();
    buses_.clear();
    playlists_.clear();
    busFades_.clear();
    nextVariation_.clear();
    loggedUnknown_.clear();
    playlist_ = Playlist{};
}

// An empty or unknown group name counts as full level, so a misnamed group does not mute the
// sound.
float AudioMiddleware::MixerGain(const std::string& group) const {
    if (group.empty()) return 1.0f;
    auto mixer = mixer_ ? mixer_ : AudioMixer::main();
    return mixer ? mixer->GroupGain(group) : 1.0f;
}

float AudioMiddleware::VoiceGain(const Voice& v) const {
    float gain = v.volume;
    if (auto g = groups_.find(v.group); g != groups_.end()) gain *= g->second.volume;
    if (!v.bus.empty()) {
        if (auto f = busFades_.find(v.bus); f != busFades_.end()) gain *= f->second.value;
    }
    return gain * MixerGain(v.mixerGroup);
}

bool AudioMiddleware::PlaySound(const std::string& name, float volume, std::optional<float> pitch, float delay) {
    return Instance().PlaySoundImpl(name, volume, pitch, delay);
}

// True means the sound was accepted, not that it is audible: if the renderer returns id 0 the
// voice is still listed, and the next AudioTick drops it. False means an unknown name or a group
// with no clips.
bool AudioMiddleware::PlaySoundImpl(const std::string& name, float volume, std::optional<float> pitch, float delay) {
    EnsureRegistered();
    Record("PlaySound", name, volume, delay);
    auto it = groups_.find(name);
    if (it == groups_.end()) {
        LogUnknown("sound", name);
        return false;
    }
    const SoundGroupSettings& g = it->second;
    if (g.variations.empty()) return false;
    size_t& next = nextVariation_[name];
    Voice v;
    v.group = name;
    v.bus = g.bus;
    v.mixerGroup = g.mixerGroup;
    // Three variations play as 0, 1, 2, 0. The modulo here matters when a group was replaced by a
    // shorter one: a stored 2 with two clips wraps to 0.
    v.clip = g.variations[next % g.variations.size()];
    next = (next + 1) % g.variations.size();
    v.volume = std::clamp(Sane(volume, 1.0f), 0.0f, 1.0f);
    v.pitch = pitch ? Sane(*pitch, 1.0f) : 1.0f;
    v.loop = g.loop;
    v.delay = std::max(0.0f, Sane(delay, 0.0f));
    // A delayed voice keeps id 0 and a positive delay, which is how AudioTick recognises it.
    if (v.delay <= 0.0f) {
        AudioRenderer::VoiceParams p;
        p.gain = VoiceGain(v);
        p.pitch = v.pitch;
        p.loop = v.loop;
        v.id = AudioSystem::Instance().renderer().Start(v.clip, p);
        Record("voice", v.clip->name(), p.gain, p.pitch);
    }
    voices_.push_back(std::move(v));
    return true;
}

bool AudioMiddleware::StartPlaylist(const std::string& name) {
    return Instance().StartPlaylistImpl(name);
}

// An unknown name leaves the current playlist running, because the lookup comes before the stop.
// The volume and any running fade carry over to the new playlist. A playlist without songs still
// returns true and stays silent.
bool AudioMiddleware::StartPlaylistImpl(const std::string& name) {
    EnsureRegistered();
    Record("StartPlaylist", name);
    auto it = playlists_.find(name);
    if (it == playlists_.end()) {
        LogUnknown("playlist", name);
        return false;
    }
    StopPlaylistImpl();
    playlist_.name = name;
    playlist_.song = 0;
    StartSong();
    return true;
}

// Wraps to the first song for a looping playlist. When a non-looping one is past its end, voice
// stays 0 and the name stays set, so currentPlaylist() still reports it while isPlaylistPlaying()
// is false.
void AudioMiddleware::StartSong() {
    auto it = playlists_.find(playlist_.name);
    if (it == playlists_.end() || it->second.songs.empty()) return;
    const auto& songs = it->second.songs;
    if (playlist_.song >= songs.size()) {
        if (!it->second.loop) return;
        playlist_.song = 0;
    }
    AudioRenderer::VoiceParams p;
    p.gain = playlist_.volume.value * MixerGain(it->second.mixerGroup);
    playlist_.voice = AudioSystem::Instance().renderer().Start(songs[playlist_.song], p);
    Record("voice", songs[playlist_.song]->name(), p.gain, 1.0f);
}

void AudioMiddleware::StopPlaylist() {
    // Recorded first, because StopPlaylistImpl clears the name.
    Instance().Record("StopPlaylist", Instance().playlist_.name);
    Instance().StopPlaylistImpl();
}

void AudioMiddleware::StopPlaylistImpl() {
    if (playlist_.voice) AudioSystem::Instance().renderer().Stop(playlist_.voice);
    playlist_.voice = 0;
    playlist_.name.clear();
    playlist_.song = 0;
}

void AudioMiddleware::StopEverything() {
    Instance().Record("StopEverything", "");
    Instance().StopEverythingImpl();
}

void AudioMiddleware::StopEverythingImpl() {
    auto& r = AudioSystem::Instance().renderer();
    // Delayed voices have no renderer id yet; clearing the list is what cancels them.
    for (const auto& v : voices_) {
        if (v.id) r.Stop(v.id);
    }
    voices_.clear();
    StopPlaylistImpl();
}

void AudioMiddleware::StopAllOfSound(const std::string& group) {
    Instance().Record("StopAllOfSound", group);
    Instance().StopAllOfSoundImpl(group);
}

void AudioMiddleware::StopAllOfSoundImpl(const std::string& group) {
    if (!groups_.count(group)) {
        LogUnknown("sound", group);
        return;
    }
    auto& r = AudioSystem::Instance().renderer();
    for (const auto& v : voices_) {
        if (v.group == group && v.id) r.Stop(v.id);
    }
    // Also removes voices still waiting on their delay, so they cannot start later.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.group == group; }),
                  voices_.end());
}

void AudioMiddleware::StopBus(const std::string& bus) {
    Instance().Record("StopBus", bus);
    Instance().StopBusImpl(bus);
}

// AudioTick calls this while it walks busFades_, so it must not add or remove entries there. The
// bus volume is left as it is, so after a fade to 0 new sounds on the bus stay silent until the
// volume is raised.
void AudioMiddleware::StopBusImpl(const std::string& bus) {
    if (!buses_.count(bus)) {
        LogUnknown("bus", bus);
        return;
    }
    auto& r = AudioSystem::Instance().renderer();
    for (const auto& v : voices_) {
        if (v.bus == bus && v.id) r.Stop(v.id);
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.bus == bus; }),
                  voices_.end());
}

// Works with no playlist too: the fade runs on its own, and the next playlist starts at the volume
// reached.
void AudioMiddleware::FadePlaylistToVolume(float target, float seconds) {
    auto& m = Instance();
    m.EnsureRegistered();
    m.Record("FadePlaylistToVolume", m.playlist_.name, target, seconds);
    m.playlist_.volume.Start(target, seconds, false);
}

void AudioMiddleware::FadeBusToVolume(const std::string& bus, float target, float seconds, bool stopAfterFade) {
    auto& m = Instance();
    m.EnsureRegistered();
    m.Record("FadeBusToVolume", bus, target, seconds, stopAfterFade);
    m.FadeBusImpl(bus, target, seconds, stopAfterFade);
}

void AudioMiddleware::FadeBusImpl(const std::string& bus, float target, float seconds, bool stop) {
    if (!buses_.count(bus)) {
        LogUnknown("bus", bus);
        return;
    }
    busFades_[bus].Start(target, seconds, stop);
}

bool AudioMiddleware::IsSoundPlaying(const std::string& group) const {
    return VoiceCount(group) > 0;
}

// Voices still waiting on their delay are counted, so IsSoundPlaying is true before they are
// heard.
int AudioMiddleware::VoiceCount(const std::string& group) const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.group == group; }));
}

float AudioMiddleware::BusVolume(const std::string& bus) const {
    auto it = busFades_.find(bus);
    return it == busFades_.end() ? 0.0f : it->second.value;
}

// Fades are stepped first, so the gains sent below use this tick's volumes, and a bus stopped at
// the end of its fade has lost its voices before the loop reaches them. With dt 0, as AudioModule
// passes while paused, delays and timed fades stand still.
void AudioMiddleware::AudioTick(float dt) {
    auto& r = AudioSystem::Instance().renderer();
    for (auto& [bus, fade] : busFades_) {
        if (fade.Step(dt) && fade.stopAfter) {
            fade.stopAfter = false;
            StopBusImpl(bus);
        }
    }
    playlist_.volume.Step(dt);
    for (auto& v : voices_) {
        if (v.id == 0 && v.delay > 0.0f) {
            // A delay of 0.05 s at 0.02 s a tick goes 0.03, 0.01, -0.01 and starts on the third
            // tick.
            v.delay -= dt;
            if (v.delay <= 0.0f) {
                AudioRenderer::VoiceParams p;
                // The gain is taken now, not when the sound was requested, so fades during the
                // wait count.
                p.gain = VoiceGain(v);
                p.pitch = v.pitch;
                p.loop = v.loop;
                v.id = r.Start(v.clip, p);
                Record("voice", v.clip->name(), p.gain, p.pitch);
                if (v.id == 0) v.delay = -1.0f;  // empty clip: drop below
            }
            continue;
        }
        if (v.id && r.IsPlaying(v.id)) {
            AudioRenderer::VoiceParams p;
            p.gain = VoiceGain(v);
            p.pitch = v.pitch;
            p.loop = v.loop;
            r.Update(v.id, p);
        } else {
            // Id 0 with a negative delay marks a voice for removal; a waiting voice has a positive
            // delay and is kept.
            v.id = 0;
            v.delay = -1.0f;
        }
    }
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id == 0 && v.delay < 0.0f; }),
        voices_.end());

    if (playlist_.voice) {
        auto it = playlists_.find(playlist_.name);
        // A song that has ended gives way to the next one in the same tick; StartSong handles the
        // end of the list.
        if (!r.IsPlaying(playlist_.voice)) {
            playlist_.voice = 0;
            ++playlist_.song;
            StartSong();
        } else if (it != playlists_.end()) {
            AudioRenderer::VoiceParams p;
            p.gain = playlist_.volume.value * MixerGain(it->second.mixerGroup);
            r.Update(playlist_.voice, p);
        }
    }
}

}  // namespace engine
