#pragma once
// A mixer with groups and exposed float parameters. Volume parameters are decibels:
// 0 dB is full level, -80 dB (or below) is silent.
#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioMixer : public Object {
public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;

    // {"name": .., "groups": [{"name", "parent", "volumeParameter"}], "parameters": [{"name", "value"}]}
    static std::shared_ptr<AudioMixer> FromJson(const std::string& text);
    static std::shared_ptr<AudioMixer> Load(const std::string& path);
    // The mixer the game uses: groups "Master", "Music" (MusicVolume) and "Sounds" (SoundsVolume).
    static std::shared_ptr<AudioMixer> CreateDefault();
    // The mixer used when none is given (the default one until replaced).
    static std::shared_ptr<AudioMixer> main();
    static void set_main(std::shared_ptr<AudioMixer> m);

    void ExposeParameter(const std::string& name, float defaultValue);
    AudioMixerGroup* AddGroup(const std::string& name, const std::string& parent, const std::string& volumeParameter);

    // false (and an error in the log) for a parameter that is not exposed.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    bool ClearFloat(const std::string& name);
    std::vector<std::string> exposedParameters() const;

    AudioMixerGroup* FindGroup(const std::string& name) const;
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;
    float GroupGain(const std::string& group) const;

    static float DecibelToLinear(float dB);
    static float LinearToDecibel(float linear);

private:
    struct Param {
        float defaultValue = 0.0f;
        std::optional<float> value;
    };
    std::map<std::string, Param> params_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
