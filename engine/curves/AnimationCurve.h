#pragma once

#include "engine/curves/Keyframe.h"
#include "engine/curves/WrapMode.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// A float curve over time made of keyframes joined by cubic Hermite segments.
// Keys are kept sorted by time; two keys never share a time (adding one replaces nothing
// and reports -1, as editor curves do).
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Adds a key with tangents smoothed from its neighbours; returns its index or -1 when a
    // key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index` (keeps order); returns the key's new index, or -1 for a bad index
    // or a time already taken by another key.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Sets both tangents of key `index` to the slope through its neighbours times (1 - weight).
    void SmoothTangents(int index, float weight);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    WrapMode preWrapMode() const { return preWrapMode_; }
    void set_preWrapMode(WrapMode m) { preWrapMode_ = m; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void set_postWrapMode(WrapMode m) { postWrapMode_ = m; }

private:
    void Sort();
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::ClampForever;
    WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace engine
