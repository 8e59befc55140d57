/*
 * Holds the small sample operations the sound makers are built on; the noise and the filter carry
 * state from call to call, while the rest depend on their arguments alone.
 */
#include "tools/soundsynth/src/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/soundsynth/src/Wav.h"

namespace tools::soundsynth {

float Noise::Next() {
    // These shifts would keep a zero state at zero for good, which is why the constructor turns
    // seed 0 into 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
}

// A cutoff of 1800 Hz at 22050 Hz gives about 0.40, the share of the gap to the input closed at
// each step.
LowPass::LowPass(float cutoffHz) : a_(1.0f - std::exp(-6.2831853f * cutoffHz / kRate)) {}

float LowPass::Step(float x) {
    y_ += a_ * (x - y_);
    return y_;
}

int Frames(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * kRate)));
}

float Sine(float hz, float t) {
    return std::sin(6.2831853f * hz * t);
}

void Normalize(std::vector<float>& samples, float peak) {
    float top = 0.0f;
    for (float s : samples) top = std::max(top, std::fabs(s));
    if (top <= 1e-6f) return;
    for (float& s : samples) s *= peak / top;
}

void EdgeFades(std::vector<float>& samples, float seconds) {
    // Each ramp takes at most half the clip, so the two do not overlap; a single sample is left as
    // it is.
    const int n = std::min(static_cast<int>(samples.size()) / 2, Frames(seconds));
    for (int i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        samples[static_cast<size_t>(i)] *= g;
        samples[samples.size() - 1 - static_cast<size_t>(i)] *= g;
    }
}

void MixInto(std::vector<float>& into, const std::vector<float>& add, int at, float gain) {
    for (size_t i = 0; i < add.size(); ++i) {
        // Samples past the end are dropped. A negative start turns into a huge index, so nothing
        // is added.
        const size_t j = static_cast<size_t>(at) + i;
        if (j >= into.size()) break;
        into[j] += gain * add[i];
    }
}

}  // namespace tools::soundsynth
