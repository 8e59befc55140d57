/*
 * Maps an elapsed fraction and an easing shape to an eased fraction, without any state. Evaluate
 * clamps t, resolves the shape and picks a formula in one switch, with helpers for the Bounce and
 * Elastic families. The InOut shapes join two half-size curves that meet at 0.5.
 */
#include "engine/tween/EaseFunctions.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal curvature, each centred on its stretch and lifted so that neighbours
// meet at 1. This works because n1 is d1 squared (2.75 * 2.75 = 7.5625), so the two must change
// together. The tests must stay in ascending order.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.f / d1) return n1 * t * t;
    if (t < 2.f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// A sine wave under an exponential envelope. The ends return exact values because the envelope
// still leaves about a thousandth at its far end.
float Elastic(float t, float amplitude, float period, bool in) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    if (period <= 0.f) period = 0.3f;
    float s;
    // The sine must reach 1 / amplitude at the fixed end, and asin has no answer above 1, so
    // smaller amplitudes are raised to 1. There asin gives a quarter wave, the same as period / 4.
    if (amplitude < 1.f) {
        amplitude = 1.f;
        s = period / 4.f;
    } else {
        s = period / (2.f * kPi) * std::asin(1.f / amplitude);
    }
    if (in) {
        t -= 1.f;
        return -(amplitude * std::pow(2.f, 10.f * t) * std::sin((t - s) * (2.f * kPi) / period));
    }
    return amplitude * std::pow(2.f, -10.f * t) * std::sin((t - s) * (2.f * kPi) / period) + 1.f;
}

}  // namespace

float EaseFunctions::Evaluate(Ease ease, float t, float s, float period) {
    // The clamp keeps the Circ square roots from going negative and makes the exact comparisons in
    // the Expo cases work.
    if (t <= 0.f) t = 0.f;
    if (t >= 1.f) t = 1.f;
    switch (Resolve(ease)) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutQuad:
            // The second half mirrors the first: t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
            return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.f - std::pow(1.f - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.f * std::pow(t, 4.f) : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
        case Ease::InQuint:
            return std::pow(t, 5.f);
        case Ease::OutQuint:
            return 1.f - std::pow(1.f - t, 5.f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.f * std::pow(t, 5.f) : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
        case Ease::InExpo:
            // Without the test the curve would start at 2^-10, not at 0.
            return t == 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo:
            return t == 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            if (t == 0.f || t == 1.f) return t;
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
        case Ease::InElastic:
            return Elastic(t, s, period, true);
        case Ease::OutElastic:
            return Elastic(t, s, period, false);
        case Ease::InOutElastic:
            // Each half runs a full Elastic curve at half height. A period of 0 stays 0 after the
            // factor, so Elastic still picks 0.3.
            if (t < 0.5f) return Elastic(t * 2.f, s, period * 1.5f, true) / 2.f;
            return 0.5f + Elastic(t * 2.f - 1.f, s, period * 1.5f, false) / 2.f;
        case Ease::InBack:
            // Dips below zero first: with s = 1.70158, t = 0.5 gives about -0.088. It ends at 1
            // for any s, and s = 0 leaves a plain cubic.
            return (s + 1.f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + (s + 1.f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            float c2 = s * 1.525f;
            return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((c2 + 1.f) * 2.f * t - c2)) / 2.f
                            : (std::pow(2.f * t - 2.f, 2.f) * ((c2 + 1.f) * (t * 2.f - 2.f) + c2) + 2.f) / 2.f;
        }
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
        // Resolve has already replaced Unset, so INTERNAL_Custom is what arrives here; it gets the
        // clamped t back unchanged.
        case Ease::Unset:
        case Ease::INTERNAL_Custom:
            break;
    }
    return t;
}

}  // namespace engine
