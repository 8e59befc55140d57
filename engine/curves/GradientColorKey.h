/*
 * Pairs a colour with its time on the ramp; the default is white at 0.
 */
#pragma once

#include "engine/core/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0.f;  // 0..1
    GradientColorKey() = default;
    GradientColorKey(Color c, float t) : color(c), time(t) {}
};

}  // namespace engine
