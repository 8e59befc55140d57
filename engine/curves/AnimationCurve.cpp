/*
 * Evaluates a float curve by cubic Hermite interpolation between time-sorted keys, and edits those
 * keys in place. The constructors and set_keys go through Sort, while AddKey and MoveKey insert at
 * the sorted position, so Evaluate can find its segment by binary search. Evaluate first maps the
 * time into the key range with WrapTime, then blends the two keys around it using their values and
 * facing tangents.
 */
#include "engine/curves/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    Sort();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort();
}

void AnimationCurve::Sort() {
    // The sort is stable, so among keys with equal times the one given first stays in front and
    // survives the erase.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Duplicate times would give a zero-length segment; keep the first of each.
    keys_.erase(
        std::unique(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
        keys_.end());
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below; a single key makes the curve v0 at every time.
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    // With both inner tangents equal to this slope the cubic collapses to a straight line. From
    // (0, 0) to (2, 4) the slope is 2, and time 1 reads 2.
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe(t0, v0, 0.f, slope), Keyframe(t1, v1, slope, 0.f)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    return AnimationCurve{Keyframe(t0, v0, 0.f, 0.f), Keyframe(t1, v1, 0.f, 0.f)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return Linear(t0, value, t1, value);
}

// Needs at least one key; Evaluate returns early for an empty curve.
float AnimationCurve::WrapTime(float time) const {
    float first = keys_.front().time;
    float last = keys_.back().time;
    float range = last - first;
    // Times inside the range take Once, which lands in the clamp below and comes back unchanged.
    WrapMode mode = time < first ? preWrapMode_ : (time > last ? postWrapMode_ : WrapMode::Once);
    if (range <= 0.f) return first;
    switch (mode) {
        case WrapMode::Loop: {
            float t = std::fmod(time - first, range);
            // fmod keeps the sign of its first argument. With keys from 0 to 2, time -0.5 gives
            // -0.5, and adding the range makes it 1.5.
            if (t < 0.f) t += range;
            return first + t;
        }
        case WrapMode::PingPong: {
            float t = std::fmod(time - first, 2.f * range);
            if (t < 0.f) t += 2.f * range;
            // The second half of the double period runs backwards. With keys from 0 to 2, time 3
            // leaves t = 3 and reads the curve at 4 - 3 = 1.
            return first + (t <= range ? t : 2.f * range - t);
        }
        default:
            return std::clamp(time, first, last);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1) return keys_.front().value;
    // NaN compares false with everything, so neither the wrap nor the search could place it.
    if (std::isnan(time)) return keys_.front().value;
    float t = WrapTime(time);
    // First key whose time is greater than t: the segment is [i-1, i].
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    // A time equal to the last key's has no later key, so it ends here.
    if (it == keys_.end()) return keys_.back().value;
    const Keyframe& k0 = *(it - 1);
    const Keyframe& k1 = *it;
    // Tested before the polynomial, which an infinite tangent would turn into infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float dt = k1.time - k0.time;
    float u = (t - k0.time) / dt;
    float u2 = u * u;
    float u3 = u2 * u;
    // Tangents are slopes per unit of time but u runs from 0 to 1, so they are scaled by the
    // segment's length.
    float m0 = k0.outTangent * dt;
    float m1 = k1.inTangent * dt;
    // Hermite weights: at u = 0 only k0's value counts, at u = 1 only k1's. At u = 0.5 they are
    // 0.5, 0.125, 0.5 and -0.125.
    float h00 = 2.f * u3 - 3.f * u2 + 1.f;
    float h10 = u3 - 2.f * u2 + u;
    float h01 = -2.f * u3 + 3.f * u2;
    float h11 = u3 - u2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    for (const Keyframe& k : keys_)
        if (k.time == key.time) return -1;
    auto it =
        std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float v, const Keyframe& k) { return v < k.time; });
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    // Only the new key is smoothed; its neighbours keep the tangents they had.
    if (index >= 0) SmoothTangents(index, 0.f);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Checked before the erase, so a refused move leaves the curve untouched and AddKey below
    // cannot meet a clash.
    for (int i = 0; i < length(); ++i)
        if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return -1;
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    Keyframe& k = keys_[static_cast<size_t>(index)];
    float slope = 0.f;
    if (index > 0 && index + 1 < length()) {
        const Keyframe& a = keys_[static_cast<size_t>(index - 1)];
        const Keyframe& b = keys_[static_cast<size_t>(index + 1)];
        // The slope of the line joining the two neighbours, ignoring this key's own value:
        // neighbours (0, 0) and (2, 4) give 2, which a weight of 0.25 lowers to 1.5.
        slope = (b.value - a.value) / (b.time - a.time);
    } else if (length() > 1) {
        // End keys lean on their only neighbour.
        const Keyframe& o = keys_[static_cast<size_t>(index == 0 ? 1 : index - 1)];
        slope = (o.value - k.value) / (o.time - k.time);
    }
    slope *= (1.f - weight);
    k.inTangent = slope;
    k.outTangent = slope;
}

}  // namespace engine
