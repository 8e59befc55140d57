#pragma once
// The sample mixer behind every audio output. Thread-safe: the game thread starts
// and updates voices, the output (the SDL callback, or the silent fake from the
// frame hook) pulls mixed frames with Render.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

class AudioRenderer {
public:
    using VoiceId = uint64_t;
    struct VoiceParams {
        float gain = 1.0f;  // linear, everything multiplied in (source, mixer, spatial)
        float pitch = 1.0f;
        float pan = 0.0f;  // -1 left .. 1 right
        bool loop = false;
        bool paused = false;
    };

    explicit AudioRenderer(int sampleRate = 48000, int channels = 2);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    VoiceId Start(std::shared_ptr<AudioClip> clip, const VoiceParams& params, double startFrame = 0.0);
    void Update(VoiceId id, const VoiceParams& params);
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    // Playback position in frames of the voice's clip; -1 when the voice is gone.
    double Position(VoiceId id) const;
    void Seek(VoiceId id, double frame);
    size_t voiceCount() const;

    // Mixes frames into out (interleaved, channels() per frame); finished voices end.
    void Render(float* out, int frames);
    // Largest absolute sample of everything rendered since the last call.
    float TakePeak();

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        VoiceParams params;
        double position = 0.0;
    };
    int sampleRate_;
    int channels_;
    mutable std::mutex mutex_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    float peak_ = 0.0f;
};

}  // namespace engine
