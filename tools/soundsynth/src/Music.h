#pragma once
// The two music loops: a bar-based sequencer of bass, chord pad, lead and drums. Each loop is a whole
// number of bars, so a playlist that repeats it has no seam.
#include <vector>

namespace tools::soundsynth {

std::vector<float> MenuLoop();  // calm, 100 bpm, four bars
std::vector<float> RaceLoop();  // driving, 140 bpm, eight bars

}  // namespace tools::soundsynth
