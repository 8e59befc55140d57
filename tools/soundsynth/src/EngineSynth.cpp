/*
 * Builds engine sound sample by sample: a firing phase advances at the rate the current rpm gives,
 * Pulse shapes that phase and some noise into an exhaust pulse, and a low-pass filter sets the
 * stroke's tone. SynthEngineLoop is SynthEngine run over one flat ramp whose length is fitted to
 * the firings. A loop's rpm must be above zero, because that length is divided by the firing rate.
 */
#include "tools/soundsynth/src/EngineSynth.h"

#include <algorithm>
#include <cmath>

#include "tools/soundsynth/src/Synth.h"
#include "tools/soundsynth/src/Wav.h"

namespace tools::soundsynth {

namespace {

float FiringsPerSecond(Stroke stroke, float rpm) {
    return rpm / (stroke == Stroke::Two ? 60.0f : 120.0f);
}

// One exhaust pulse over a firing period, phase 0..1.
float Pulse(Stroke stroke, float phase, float noise) {
    if (stroke == Stroke::Four) {
        return std::exp(-5.0f * phase) * std::sin(6.2831853f * 2.0f * phase) + 0.35f * std::sin(6.2831853f * phase) +
               0.08f * noise * std::exp(-10.0f * phase);
    }
    return std::exp(-3.5f * phase) * std::sin(6.2831853f * 4.0f * phase) + 0.2f * std::sin(6.2831853f * phase) +
           0.22f * noise * std::exp(-6.0f * phase);
}

}  // namespace

StrokeBands BandsOf(Stroke stroke) {
    return stroke == Stroke::Four ? StrokeBands{1400.0f, 10500.0f} : StrokeBands{1800.0f, 12500.0f};
}

std::vector<float> SynthEngine(Stroke stroke, const std::vector<RevRamp>& curve, unsigned seed) {
    std::vector<float> out;
    Noise noise(seed);
    LowPass tone(stroke == Stroke::Four ? 1800.0f : 3200.0f);
    // Phase, noise and filter carry on from ramp to ramp, so a new ramp does not restart a pulse
    // halfway.
    float phase = 0.0f;
    for (const RevRamp& ramp : curve) {
        const int n = Frames(ramp.seconds);
        for (int i = 0; i < n; ++i) {
            const float x = static_cast<float>(i) / static_cast<float>(n);
            // Halfway through, an eased ramp has already covered 1 - 0.5 * 0.5 = 0.75 of its rpm
            // change.
            const float k = ramp.ease ? 1.0f - (1.0f - x) * (1.0f - x) : x;
            const float rpm = ramp.fromRpm + (ramp.toRpm - ramp.fromRpm) * k;
            phase += FiringsPerSecond(stroke, rpm) / kRate;
            phase -= std::floor(phase);
            out.push_back(tone.Step(Pulse(stroke, phase, noise.Next())));
        }
    }
    Normalize(out, 0.8f);
    return out;
}

std::vector<float> SynthEngineLoop(Stroke stroke, float rpm, float seconds, unsigned seed) {
    const float f = FiringsPerSecond(stroke, rpm);
    // A four-stroke at 1400 rpm fires 11.67 times a second, so one second asked for becomes 12
    // firings, or 1.029 s.
    const float firings = std::max(1.0f, std::round(seconds * f));
    std::vector<float> out = SynthEngine(stroke, {{rpm, rpm, firings / f, false}}, seed);
    return out;
}

}  // namespace tools::soundsynth
