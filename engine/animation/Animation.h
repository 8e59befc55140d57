#pragma once
// Legacy single-clip player: named clips, Play / Stop / CrossFade, per-clip time and
// speed, events sent by name to the object's scripts, bone curves applied.
#include "engine/animation/AnimationState.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animation : public Behaviour {
public:
    Animation() = default;
    Animation(const Animation& other);

    std::shared_ptr<AnimationClip> clip() const { return clip_; }
    void set_clip(std::shared_ptr<AnimationClip> c);
    bool playAutomatically() const { return playAutomatically_; }
    void set_playAutomatically(bool v) { playAutomatically_ = v; }
    WrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(WrapMode m) { wrapMode_ = m; }

    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationClip* GetClip(const std::string& name) const;
    // The state of a clip by name; null (logged) when there is none.
    AnimationState* operator[](const std::string& name);
    AnimationState* GetState(const std::string& name) const;

    bool Play();  // the default clip
    bool Play(const std::string& name);
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    void Rewind(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    void Update(float deltaTime);
    void OnEnable() override;
    void OnDisable() override;

private:
    void FireEvents(AnimationState& s, float from, float to);
    void ApplyPose();

    std::shared_ptr<AnimationClip> clip_;
    std::vector<std::unique_ptr<AnimationState>> states_;
    bool playAutomatically_ = true;
    bool started_ = false;
    WrapMode wrapMode_ = WrapMode::Default;
    std::string fadingTo_;
    float fadeLength_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

}  // namespace engine
