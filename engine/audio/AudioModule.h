#pragma once
// Plugs the process-wide audio system into a runtime: ticks it after LateUpdate with
// unscaled time, picks the output (a device only for non-headless runs, or when
// MX_AUDIO_OUTPUT=device; MX_AUDIO_OUTPUT=silent forces the silent output), and
// silences every voice when the runtime ends.
#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioModule : public EngineSystem {
public:
    AudioModule();
    ~AudioModule() override;
    // Creates the module for the running runtime when needed; null without one.
    static AudioModule* Ensure();

private:
    HookId hook_ = 0;
};

}  // namespace engine
