#pragma once
// Interface, start-gate and ambience sounds.
#include <vector>

namespace tools::soundsynth {

std::vector<float> UiClick();
std::vector<float> Beep(float hz, float seconds);  // the start lights
std::vector<float> GateClank();                    // the start gate dropping
std::vector<float> SearchLoop();                   // opponent search running, loops
std::vector<float> FoundChime();                   // opponent found
// Filtered noise, its level swelling `swells` times over the loop; `chirps` adds bird calls.
std::vector<float> Ambience(float seconds, float cutoffHz, int swells, bool chirps, unsigned seed);

}  // namespace tools::soundsynth
