#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// Pure easing math. t is the elapsed fraction in 0..1; the result is the eased fraction
// (it may leave 0..1 for Back and Elastic).
class EaseFunctions {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    // overshootOrAmplitude: Back overshoot or Elastic amplitude; period: Elastic period (0 picks 0.3).
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.f);

    // Replaces Unset with the library default.
    static Ease Resolve(Ease ease) { return ease == Ease::Unset ? kDefaultEase : ease; }
};

}  // namespace engine
