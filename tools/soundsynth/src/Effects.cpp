/*
 * Computes the short effects and the ambience loops as lists of samples, with no files involved.
 * Each function evaluates its formula at the time i / kRate of each sample, shapes the ends where
 * the sound does not die out by itself, and sets the level with Normalize as the last step. Noise
 * comes from generators seeded by a constant or by the caller, created anew in each call, so calls
 * do not affect one another.
 */
#include "tools/soundsynth/src/Effects.h"

#include <cmath>

#include "tools/soundsynth/src/Synth.h"
#include "tools/soundsynth/src/Wav.h"

namespace tools::soundsynth {

std::vector<float> UiClick() {
    Noise noise(3);
    std::vector<float> out(static_cast<size_t>(Frames(0.04f)));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The decay is down to about 8 percent after 10 ms and to almost nothing at the end of the
        // 40 ms, so no fade is needed.
        out[i] = std::exp(-250.0f * t) * (0.4f * noise.Next() + Sine(2600.0f, t));
    }
    Normalize(out, 0.6f);
    return out;
}

std::vector<float> Beep(float hz, float seconds) {
    std::vector<float> out(static_cast<size_t>(Frames(seconds)));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] = Sine(hz, t) + 0.25f * Sine(2.0f * hz, t);
    }
    // The tone does not decay, so without fades it would break off at full level and click.
    EdgeFades(out, 0.01f);
    Normalize(out, 0.6f);
    return out;
}

std::vector<float> GateClank() {
    Noise noise(11);
    std::vector<float> out(static_cast<size_t>(Frames(0.7f)));
    const float partials[] = {180.0f, 433.0f, 917.0f, 1540.0f};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float s = 0.8f * noise.Next() * std::exp(-40.0f * t);
        // Higher partials are weaker and die sooner: the first has weight 1 and decay rate 6, the
        // last weight 1/4 and rate 18. The noise, at rate 40, is only heard as the strike.
        for (int p = 0; p < 4; ++p) s += std::exp(-(6.0f + 4.0f * p) * t) * Sine(partials[p], t) / (1.0f + p);
        out[i] = s;
    }
    EdgeFades(out, 0.002f);
    Normalize(out, 0.8f);
    return out;
}

std::vector<float> SearchLoop() {
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    std::vector<float> out(static_cast<size_t>(Frames(2.0f)), 0.0f);
    const int step = Frames(0.125f);
    // Sixteen ticks of 0.125 s fill the 2 s, playing the four notes four times, so the repeat
    // continues the pattern without a gap.
    for (int k = 0; k < 16; ++k) {
        std::vector<float> tick(static_cast<size_t>(step));
        for (size_t i = 0; i < tick.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            tick[i] = std::exp(-30.0f * t) * Sine(notes[k % 4], t);
        }
        // A tick still has about 2 percent of its level when the next begins, so its end is faded.
        EdgeFades(tick, 0.002f);
        MixInto(out, tick, k * step, 1.0f);
    }
    Normalize(out, 0.5f);
    return out;
}

std::vector<float> FoundChime() {
    std::vector<float> out(static_cast<size_t>(Frames(0.9f)));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The value climbs from 660 to 1100 in the first quarter second and then stays; at 0.1 s
        // it is 836.
        const float f = 660.0f + 440.0f * std::min(1.0f, t * 4.0f);
        out[i] = std::exp(-4.0f * t) * (Sine(f, t) + 0.3f * Sine(2.0f * f, t));
    }
    EdgeFades(out, 0.005f);
    Normalize(out, 0.7f);
    return out;
}

std::vector<float> Ambience(float seconds, float cutoffHz, int swells, bool chirps, unsigned seed) {
    Noise noise(seed);
    LowPass filter(cutoffHz);
    std::vector<float> out(static_cast<size_t>(Frames(seconds)));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The swell moves between 0.2 and 1.0. Because swells is a whole number, it ends a loop
        // where it began; seconds must not be zero.
        const float swell = 0.6f + 0.4f * std::sin(6.2831853f * static_cast<float>(swells) * t / seconds);
        out[i] = swell * filter.Step(noise.Next());
    }
    if (chirps) {
        for (int c = 0; c < 3; ++c) {
            std::vector<float> chirp(static_cast<size_t>(Frames(0.15f)));
            for (size_t i = 0; i < chirp.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                // The half sine starts and ends at zero, so a chirp needs no fades.
                chirp[i] = std::sin(3.14159265f * t / 0.15f) * Sine(3000.0f + 2000.0f * t / 0.15f, t);
            }
            // In a 6 s loop the chirps start at 1.2, 2.82 and 4.44 s, so the last one ends well
            // before the loop does.
            MixInto(out, chirp, Frames(seconds * (0.2f + 0.27f * static_cast<float>(c))), 0.05f);
        }
    }
    Normalize(out, 0.35f);
    return out;
}

}  // namespace tools::soundsynth
