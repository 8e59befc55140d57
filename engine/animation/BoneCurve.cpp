/*
 * Samples a bone's key lists at a time and blends the resulting poses. Each channel is handled on
 * its own and stays unset when it has no keys, so a later blend can tell "not animated" from a
 * real value.
 */
#include "engine/animation/BoneCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <typename T, typename Lerp>
std::optional<T> SampleKeys(const std::vector<std::pair<float, T>>& keys, float t, Lerp lerp) {
    if (keys.empty()) return std::nullopt;
    if (!std::isfinite(t) || t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    // The two returns above guarantee a key on both sides of t, so neither it nor it - 1 leaves
    // the list. Keys at 1 and 3 with t = 1.5 give f = 0.25.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
    const auto& b = *it;
    const auto& a = *(it - 1);
    const float span = b.first - a.first;
    const float f = span > 0.0f ? (t - a.first) / span : 0.0f;
    return lerp(a.second, b.second, f);
}

}  // namespace

BonePoseSample BoneCurve::Sample(float time) const {
    BonePoseSample s;
    auto vlerp = [](const glm::vec3& a, const glm::vec3& b, float f) { return glm::mix(a, b, f); };
    auto qlerp = [](const glm::quat& a, const glm::quat& b, float f) { return glm::normalize(glm::slerp(a, b, f)); };
    s.localPosition = SampleKeys(positionKeys, time, vlerp);
    s.localRotation = SampleKeys(rotationKeys, time, qlerp);
    s.localScale = SampleKeys(scaleKeys, time, vlerp);
    return s;
}

void BonePoseSample::BlendTowards(const BonePoseSample& o, float w) {
    // A weight that is not finite counts as 0. A channel only the other pose has is still taken
    // whole, even at weight 0.
    w = std::clamp(std::isfinite(w) ? w : 0.0f, 0.0f, 1.0f);
    if (o.localPosition)
        localPosition = localPosition ? glm::mix(*localPosition, *o.localPosition, w) : *o.localPosition;
    if (o.localScale) localScale = localScale ? glm::mix(*localScale, *o.localScale, w) : *o.localScale;
    if (o.localRotation) {
        localRotation =
            localRotation ? glm::normalize(glm::slerp(*localRotation, *o.localRotation, w)) : *o.localRotation;
    }
}

}  // namespace engine
