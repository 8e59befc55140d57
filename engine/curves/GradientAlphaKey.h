/*
 * Pairs an alpha with its time; the default is opaque at 0.
 */
#pragma once

namespace engine {

struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;  // 0..1
    GradientAlphaKey() = default;
    GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
};

}  // namespace engine
