/*
 * Drives audio from Tick, which updates the clients and then, with the silent output, renders as
 * many frames as the elapsed time covers. With a device open, SDL's audio thread pulls from the
 * renderer through the callback and Tick leaves the mixing to it. The renderer is created once and
 * outlives any device, so opening or closing one does not touch the voices; Shutdown also stops
 * them.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Debug.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// len counts bytes: 8192 bytes of stereo floats are 8192 / (4 * 2) = 1024 frames.
void SdlCallback(void* userdata, Uint8* stream, int len) {
    auto* r = static_cast<AudioRenderer*>(userdata);
    const int frames = len / static_cast<int>(sizeof(float) * r->channels());
    r->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

AudioSystem::AudioSystem() : renderer_(std::make_unique<AudioRenderer>(48000, 2)) {}

AudioSystem::~AudioSystem() {
    // The callback holds a raw pointer to the renderer, so the device must close before the
    // members are destroyed.
    CloseDevice();
}

void AudioSystem::Initialize(bool wantDevice) {
    if (wantDevice && output_ == Output::Device) return;
    if (!wantDevice) {
        CloseDevice();
        output_ = Output::Silent;
        return;
    }
    if (OpenDevice()) {
        output_ = Output::Device;
        Debug::Log("Audio: playing through the sound device");
    } else {
        output_ = Output::Silent;
        Debug::Log("Audio: no sound device, using the silent output");
    }
}

void AudioSystem::Shutdown() {
    CloseDevice();
    output_ = Output::Silent;
    renderer_->StopAll();
}

bool AudioSystem::OpenDevice() {
    if (!sdlInit_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        sdlInit_ = true;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = renderer_->sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(renderer_->channels());
    want.samples = 1024;
    want.callback = &SdlCallback;
    want.userdata = renderer_.get();
    // The last 0 allows no format changes: SDL converts for the hardware, and the callback gets
    // exactly the layout asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        // Undone on failure so that init and quit stay paired and a later attempt starts afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlInit_ = false;
        return false;
    }
    // SDL opens devices paused; the callback is fed to the output from here on.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioSystem::CloseDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (sdlInit_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlInit_ = false;
    }
}

void AudioSystem::AddClient(AudioClient* c) {
    if (c && std::find(clients_.begin(), clients_.end(), c) == clients_.end()) clients_.push_back(c);
}

void AudioSystem::RemoveClient(AudioClient* c) {
    auto it = std::find(clients_.begin(), clients_.end(), c);
    if (it != clients_.end()) *it = nullptr;  // compacted after the tick, removal may happen inside one
}

void AudioSystem::Tick(float unscaledDeltaTime) {
    // A long stall counts as one second at most, which also bounds the silent mix to 48000 frames
    // per tick.
    const float dt = std::isfinite(unscaledDeltaTime) ? std::clamp(unscaledDeltaTime, 0.0f, 1.0f) : 0.0f;
    clock_ += dt;
    // Goes by index and reads the size each time, because a client may add others during its tick
    // and make the vector reallocate.
    for (size_t i = 0; i < clients_.size(); ++i) {
        AudioClient* c = clients_[i];
        if (c) c->AudioTick(dt);
    }
    clients_.erase(std::remove(clients_.begin(), clients_.end(), nullptr), clients_.end());
    if (output_ == Output::Silent) {
        // Mix what the device would have pulled, so voices advance and end on time.
        pendingFrames_ += static_cast<double>(dt) * renderer_->sampleRate();
        // The fraction carries over: at 800.4 frames per tick the first two render 800 and the
        // third 801, so the mix does not drift from the clock.
        const int frames = static_cast<int>(pendingFrames_);
        pendingFrames_ -= frames;
        if (frames > 0) {
            scratch_.resize(static_cast<size_t>(frames) * renderer_->channels());
            renderer_->Render(scratch_.data(), frames);
        }
        lastPeak_ = renderer_->TakePeak();
    }
}

}  // namespace engine
