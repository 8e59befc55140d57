/*
 * Holds what an Animation needs to play a clip: its length and loop flag decide when a state ends,
 * its events are sent to scripts and its curves are sampled into the pose. No playback position is
 * kept here, so several components can share one clip.
 */
#pragma once
// Timing, events and optional bone curves of one animation.
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/BoneCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop) : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    void set_name(const std::string& n) { name_ = n; }
    float length() const { return length_; }
    // A negative length or NaN becomes 0, which players treat as a clip with no end to reach.
    void set_length(float v) { length_ = v > 0.0f ? v : 0.0f; }
    float frameRate() const { return frameRate_; }
    void set_frameRate(float v) { frameRate_ = v > 0.0f ? v : 30.0f; }
    bool isLooping() const { return loop_; }
    void set_isLooping(bool v) { loop_ = v; }
    WrapMode wrapMode() const { return loop_ ? WrapMode::Loop : WrapMode::Once; }
    // Only the loop flag is stored, so PingPong reads back as Loop, and ClampForever as Once.
    void set_wrapMode(WrapMode m) { loop_ = (m == WrapMode::Loop || m == WrapMode::PingPong); }

    // Events are kept sorted by time.
    void AddEvent(const AnimationEvent& e);
    const std::vector<AnimationEvent>& events() const { return events_; }
    void set_events(std::vector<AnimationEvent> e);

    void AddCurve(BoneCurve c) { curves_.push_back(std::move(c)); }
    const std::vector<BoneCurve>& curves() const { return curves_; }

private:
    std::string name_;
    float length_ = 0.0f;
    float frameRate_ = 30.0f;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
    std::vector<BoneCurve> curves_;
};

}  // namespace engine
