/*
 * Samples a colour ramp by looking up colour and alpha separately in two key lists sorted by time.
 * The setters sort their list and replace an empty one with a default key, which lets Locate read
 * the first key unchecked. Evaluate clamps the time to 0..1, locates both channels and, in Blend
 * mode, interpolates each from its previous key.
 */
#include "engine/curves/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Finds the keys around t and returns (index of the key at/after t, blend factor from the
// previous key). Keys must be sorted and non-empty.
template <class K>
std::pair<size_t, float> Locate(const std::vector<K>& keys, float t) {
    // Index 0 has no previous key, so Evaluate tests for an index above 0 before it blends.
    if (t <= keys.front().time) return {0, 1.f};
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25.
            float f = span > 0.f ? (t - keys[i - 1].time) / span : 1.f;
            return {i, f};
        }
    }
    return {keys.size() - 1, 1.f};
}

}  // namespace

Gradient::Gradient() {
    colorKeys_ = {GradientColorKey(Color::white(), 0.f), GradientColorKey(Color::white(), 1.f)};
    alphaKeys_ = {GradientAlphaKey(1.f, 0.f), GradientAlphaKey(1.f, 1.f)};
}

void Gradient::set_colorKeys(std::vector<GradientColorKey> keys) {
    if (keys.empty()) keys = {GradientColorKey(Color::white(), 0.f)};
    // Keys sharing a time keep their given order, which makes a hard step: the first ends the ramp
    // before it and the last starts the ramp after it.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(keys);
}

void Gradient::set_alphaKeys(std::vector<GradientAlphaKey> keys) {
    if (keys.empty()) keys = {GradientAlphaKey(1.f, 0.f)};
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    alphaKeys_ = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    set_colorKeys(std::move(colorKeys));
    set_alphaKeys(std::move(alphaKeys));
}

Color Gradient::Evaluate(float time) const {
    float t = std::clamp(time, 0.f, 1.f);
    auto [ci, cf] = Locate(colorKeys_, t);
    auto [ai, af] = Locate(alphaKeys_, t);
    Color c = colorKeys_[ci].color;
    float a = alphaKeys_[ai].alpha;
    if (mode_ == GradientMode::Blend) {
        // Past the last key its colour is held without blending.
        if (ci > 0 && t <= colorKeys_.back().time) {
            const Color& p = colorKeys_[ci - 1].color;
            c = Color(p.r + (c.r - p.r) * cf, p.g + (c.g - p.g) * cf, p.b + (c.b - p.b) * cf, 1.f);
        }
        if (ai > 0 && t <= alphaKeys_.back().time) {
            float p = alphaKeys_[ai - 1].alpha;
            a = p + (a - p) * af;
        }
    }
    return Color(c.r, c.g, c.b, a);
}

}  // namespace engine
