#pragma once
#include "engine/core/Object.h"

#include <string>

namespace engine {

class AudioMixer;

// One strip of a mixer; sources and middleware buses route into it.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(AudioMixer* mixer, std::string name, std::string parent, std::string volumeParameter)
        : Object(std::move(name)),
          mixer_(mixer),
          parent_(std::move(parent)),
          volumeParameter_(std::move(volumeParameter)) {}

    AudioMixer* audioMixer() const { return mixer_; }
    const std::string& parentName() const { return parent_; }
    const std::string& volumeParameter() const { return volumeParameter_; }
    // Linear gain of this group and its parents.
    float EffectiveGain() const;

private:
    AudioMixer* mixer_;
    std::string parent_;
    std::string volumeParameter_;
};

}  // namespace engine
