/*
 * Tracks enabled listeners in a shared list, oldest first, so the newest one still active is the
 * one in use. Volume and pause are globals that belong to no single listener.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Ref.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
std::vector<Ref<AudioListener>>& Listeners() {
    static std::vector<Ref<AudioListener>> l;
    return l;
}
float g_volume = 1.0f;
bool g_pause = false;
}  // namespace

AudioListener::~AudioListener() {
    auto& l = Listeners();
    l.erase(std::remove_if(l.begin(), l.end(), [this](const Ref<AudioListener>& r) { return !r || r.Get() == this; }),
            l.end());
}

AudioListener* AudioListener::current() {
    auto& l = Listeners();
    // Newest first: with A then B enabled, B is returned, and A again once B is disabled.
    for (auto it = l.rbegin(); it != l.rend(); ++it) {
        if (AudioListener* a = it->Get(); a && a->isActiveAndEnabled()) return a;
    }
    return nullptr;
}

float AudioListener::volume() {
    return g_volume;
}
void AudioListener::set_volume(float v) {
    // std::clamp would let a NaN through, so a non-finite volume becomes 1.
    g_volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}
bool AudioListener::pause() {
    return g_pause;
}
void AudioListener::set_pause(bool p) {
    g_pause = p;
}

void AudioListener::OnEnable() {
    auto& l = Listeners();
    // Removing the old entry first moves a re-enabled listener to the end and keeps it from being
    // listed twice.
    l.erase(std::remove_if(l.begin(), l.end(), [this](const Ref<AudioListener>& r) { return !r || r.Get() == this; }),
            l.end());
    l.emplace_back(this);
}

void AudioListener::OnDisable() {
    auto& l = Listeners();
    l.erase(std::remove_if(l.begin(), l.end(), [this](const Ref<AudioListener>& r) { return !r || r.Get() == this; }),
            l.end());
}

}  // namespace engine
