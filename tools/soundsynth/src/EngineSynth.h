#pragma once
// Engine sounds from a rev curve: a single cylinder fires once a revolution as a two-stroke and once
// every second revolution as a four-stroke, each firing an exhaust pulse ringing at the stroke's own
// colour (the four-stroke's low thump, the two-stroke's bright rasp).
#include <string>
#include <vector>

namespace tools::soundsynth {

enum class Stroke { Four, Two };

struct StrokeBands {
    float idleRpm;
    float topRpm;
};
StrokeBands BandsOf(Stroke stroke);

// One stretch of the rev curve: from one rpm to another over some seconds, eased out when `ease`.
struct RevRamp {
    float fromRpm;
    float toRpm;
    float seconds;
    bool ease = true;
};

std::vector<float> SynthEngine(Stroke stroke, const std::vector<RevRamp>& curve, unsigned seed);
// A loop at a steady rpm, cut at a whole number of firings so it repeats without a seam.
std::vector<float> SynthEngineLoop(Stroke stroke, float rpm, float seconds, unsigned seed);

}  // namespace tools::soundsynth
