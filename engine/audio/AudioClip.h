#pragma once
// Sound data: interleaved float samples in -1..1 at a sample rate.
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public Object {
public:
    // A clip of silence (or data set later with SetData).
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels, int frequency);
    // Parses a RIFF/WAVE file (PCM 8/16/24/32-bit or 32-bit float). Logs and returns null on bad data.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<AudioClip> FromWavBytes(const std::string& name, std::span<const uint8_t> bytes);

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
    float length() const {
        return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
    }

    // Sample frames from offsetSamples; false when out of range.
    bool GetData(std::vector<float>& out, int offsetSamples) const;
    bool SetData(std::span<const float> data, int offsetSamples);
    // Sample of one channel at a frame index; 0 outside the clip.
    float SampleAt(int frame, int channel) const;
    const std::vector<float>& data() const { return data_; }

private:
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
};

}  // namespace engine
