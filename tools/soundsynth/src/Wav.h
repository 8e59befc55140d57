#pragma once
// Mono 16-bit PCM WAV files: what the engine's clip loader reads, small enough to ship many of.
#include <cstdint>
#include <string>
#include <vector>

namespace tools::soundsynth {

constexpr int kRate = 22050;

// Samples in -1..1 (clamped) to the bytes of a RIFF/WAVE file.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate = kRate);
bool WriteWav(const std::string& path, const std::vector<float>& samples, std::string* error);

}  // namespace tools::soundsynth
