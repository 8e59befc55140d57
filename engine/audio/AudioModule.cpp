/*
 * Connects the audio system to the current runtime: construction picks device or silent output and
 * hooks a tick into the loop, and destruction stops the voices.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

#include <cstdlib>
#include <string>

namespace engine {

AudioModule::AudioModule() {
    Runtime* rt = Runtime::Current();
    const char* env = std::getenv("MX_AUDIO_OUTPUT");
    const std::string choice = env ? env : "";
    bool wantDevice = rt && !rt->settings().headless;
    // MX_AUDIO_OUTPUT overrides the headless setting; other values leave that setting in charge.
    if (choice == "device") wantDevice = true;
    if (choice == "silent") wantDevice = false;
    AudioSystem::Instance().Initialize(wantDevice);
    if (rt) {
        // A pause still ticks, with a delta of 0, so clients keep being called while time stands
        // still.
        hook_ = rt->AddHook(
            LoopPhase::PostLateUpdate,
            [] { AudioSystem::Instance().Tick(AudioListener::pause() ? 0.0f : Time::unscaledDeltaTime()); }, 0,
            "audio");
    }
}

AudioModule::~AudioModule() {
    AudioMiddleware::Instance().StopAllVoices();
    AudioSystem::Instance().renderer().StopAll();
}

AudioModule* AudioModule::Ensure() {
    Runtime* rt = Runtime::Current();
    // Null when no runtime is current.
    return rt ? &rt->GetSystem<AudioModule>() : nullptr;
}

}  // namespace engine
