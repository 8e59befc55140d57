/*
 * Maps JSON template fields onto audio components. Registration gives ComponentRegistry a reader
 * that fills an AudioSource through its setters, with a default for an absent scalar field;
 * AudioListener is registered without a reader.
 */
#include "engine/audio/AudioComponentTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

namespace engine {

void RegisterAudioComponentTypes() {
    ComponentRegistry::Register<AudioSource>(
        "AudioSource", [](AudioSource& s, const nlohmann::json& f, TemplateReadContext&) {
            // LoadWav gives null for a bad file, and that null goes to set_clip as it is.
            if (f.contains("clip")) s.set_clip(AudioClip::LoadWav(f.at("clip").get<std::string>()));
            s.set_volume(f.value("volume", 1.0f));
            s.set_pitch(f.value("pitch", 1.0f));
            s.set_loop(f.value("loop", false));
            s.set_mute(f.value("mute", false));
            s.set_playOnAwake(f.value("playOnAwake", true));
            s.set_spatialBlend(f.value("spatialBlend", 0.0f));
            s.set_minDistance(f.value("minDistance", 1.0f));
            s.set_maxDistance(f.value("maxDistance", 500.0f));
            s.set_dopplerLevel(f.value("dopplerLevel", 1.0f));
            // The name is looked up while the template is read, in the mixer that is main then; an
            // unknown name passes null.
            if (f.contains("mixerGroup"))
                s.set_outputAudioMixerGroup(AudioMixer::main()->FindGroup(f.at("mixerGroup").get<std::string>()));
        });
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine
