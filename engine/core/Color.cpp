/*
 * Blends float colours and rounds them to bytes.
 */
#include "engine/core/Color.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 Color::ToColor32() const {
    // Clamping comes first so the cast cannot wrap: 1.2 gives 255, and 0.5 gives 127.5, rounded to
    // 128.
    auto c = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {c(r), c(g), c(b), c(a)};
}

}  // namespace engine
