#pragma once
// The building blocks of our sounds: a deterministic noise source, envelopes, a one-pole filter and a
// note sequencer for the music loops. Everything is a function of its arguments, so every build writes
// the same files.
#include <cstdint>
#include <vector>

namespace tools::soundsynth {

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();  // -1..1

private:
    uint32_t state_;
};

class LowPass {
public:
    explicit LowPass(float cutoffHz);
    float Step(float x);

private:
    float a_;
    float y_ = 0.0f;
};

int Frames(float seconds);
float Sine(float hz, float t);
// Scales so the loudest sample reaches `peak` (silence stays silence).
void Normalize(std::vector<float>& samples, float peak);
// Short ramps at both ends so one-shot clips start and stop without a click.
void EdgeFades(std::vector<float>& samples, float seconds);
void MixInto(std::vector<float>& into, const std::vector<float>& add, int at, float gain);

}  // namespace tools::soundsynth
