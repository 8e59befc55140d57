#pragma once
// The ears of the scene: spatial sources are attenuated and panned relative to the
// most recently enabled listener.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;
    ~AudioListener() override;

    // The listener in use, or null.
    static AudioListener* current();
    static float volume();
    static void set_volume(float v);
    static bool pause();
    static void set_pause(bool p);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
