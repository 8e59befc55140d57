#pragma once
// Owner of the audio output: SDL2 playback when a device opens, otherwise a silent
// output that still mixes (so timing and levels behave the same) and records.
// Ticked once per frame after the scripts' LateUpdate with unscaled time.
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Something the audio system updates every tick (sources, the middleware).
class AudioClient {
public:
    virtual ~AudioClient() = default;
    virtual void AudioTick(float unscaledDeltaTime) = 0;
};

class AudioSystem {
public:
    enum class Output { Silent, Device };

    static AudioSystem& Instance();

    // Opens the SDL device when wantDevice is set and one opens; else the silent output.
    // Calling it again switches output. Voices keep playing across the switch.
    void Initialize(bool wantDevice);
    void Shutdown();
    Output output() const { return output_; }
    bool deviceOpen() const { return output_ == Output::Device; }

    AudioRenderer& renderer() { return *renderer_; }
    AudioRecorder& recorder() { return recorder_; }
    // Unscaled seconds of audio time, advanced by Tick.
    double clock() const { return clock_; }

    void Tick(float unscaledDeltaTime);
    void AddClient(AudioClient* c);
    void RemoveClient(AudioClient* c);

    // Level of the silent output's last tick (largest sample), for tests.
    float lastPeak() const { return lastPeak_; }

    ~AudioSystem();

private:
    AudioSystem();
    bool OpenDevice();
    void CloseDevice();

    std::unique_ptr<AudioRenderer> renderer_;
    AudioRecorder recorder_;
    Output output_ = Output::Silent;
    uint32_t device_ = 0;
    bool sdlInit_ = false;
    double clock_ = 0.0;
    double pendingFrames_ = 0.0;
    float lastPeak_ = 0.0f;
    std::vector<AudioClient*> clients_;
    std::vector<float> scratch_;
};

}  // namespace engine
