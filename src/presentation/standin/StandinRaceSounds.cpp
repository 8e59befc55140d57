/*
 * Builds three sine tones and registers each as a sound group with one variation, so the
 * constructor has to run before PlaySound can find these names.
 */
#include "src/presentation/standin/StandinRaceSounds.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioMiddleware.h"

namespace mx::standin {

namespace {

constexpr int kFrequency = 22050;

std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float hertz, float seconds) {
    // One channel, so samples equal seconds times rate: 0.5 s gives 11025.
    const int length = static_cast<int>(seconds * kFrequency);
    auto clip = engine::AudioClip::Create(name, length, 1, kFrequency);
    std::vector<float> samples(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kFrequency;
        // 6.2831853 is two pi, so the wave makes hertz full cycles per second; 0.3 is its peak,
        // well below full scale.
        samples[static_cast<std::size_t>(i)] = 0.3f * std::sin(6.2831853f * hertz * t);
    }
    clip->SetData(samples, 0);
    return clip;
}

}  // namespace

StandinRaceSounds::StandinRaceSounds() {
    struct Sound {
        const char* name;
        float hertz;
        float seconds;
    };
    for (const Sound& s : {Sound{"TimerRed", 440.0f, 0.3f}, Sound{"TimerGreen", 880.0f, 0.5f},
                           Sound{"StartinGates_fast", 120.0f, 0.4f}}) {
        engine::SoundGroupSettings group;
        // PlaySound looks the group up by this name, so it must match exactly.
        group.name = s.name;
        group.variations = {Tone(s.name, s.hertz, s.seconds)};
        engine::AudioMiddleware::Instance().AddSoundGroup(std::move(group));
    }
}

void StandinRaceSounds::PlaySound(const std::string& name) {
    engine::AudioMiddleware::PlaySound(name);
}

}  // namespace mx::standin
