/*
 * Keeps the playback settings of one clip, held by shared pointer so that it lives at least as
 * long as the state does. A new state starts disabled, with weight 0, time 0 and speed 1.
 */
#pragma once
// Playback state of one clip in a legacy Animation component.
#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>

namespace engine {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {
        // The state takes its own copy of the clip's wrap mode, so set_wrapMode changes this state
        // and leaves the clip alone. Without a clip the mode stays Once.
        if (clip_) wrapMode_ = clip_->wrapMode();
    }

    const std::string& name() const { return name_; }
    std::shared_ptr<AnimationClip> clip() const { return clip_; }
    float time() const { return time_; }
    void set_time(float t);
    float normalizedTime() const;
    void set_normalizedTime(float t);
    float speed() const { return speed_; }
    void set_speed(float s);
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    float weight() const { return weight_; }
    void set_weight(float w) { weight_ = w; }
    bool enabled() const { return enabled_; }
    void set_enabled(bool e) { enabled_ = e; }
    WrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(WrapMode m) { wrapMode_ = m; }

private:
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    bool enabled_ = false;
    WrapMode wrapMode_ = WrapMode::Once;
};

}  // namespace engine
