/*
 * Plays named clips on one object by keeping one AnimationState for each clip name and advancing
 * the enabled ones in Update. A step moves the fade weights first, then for each state fires the
 * events it passes, moves its time and ends or clamps it, and last writes the blended pose to the
 * bones. Play, CrossFade and Stop change states rather than bones, so their effect shows at the
 * next Update.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

#include <any>
#include <cmath>
#include <map>

namespace engine {

void AnimationState::set_time(float t) {
    time_ = std::isfinite(t) ? t : 0.0f;
}

float AnimationState::normalizedTime() const {
    return length() > 0.0f ? time_ / length() : 0.0f;
}

void AnimationState::set_normalizedTime(float t) {
    set_time(t * length());
}

void AnimationState::set_speed(float s) {
    speed_ = std::isfinite(s) ? s : 1.0f;
}

// The copy shares the clips but gets fresh states with only name and clip. started_ stays false,
// so the copy does its own automatic play on its first OnEnable.
Animation::Animation(const Animation& other)
    : Behaviour(other), clip_(other.clip_), playAutomatically_(other.playAutomatically_), wrapMode_(other.wrapMode_) {
    for (const auto& s : other.states_) states_.push_back(std::make_unique<AnimationState>(s->name(), s->clip()));
}

void Animation::set_clip(std::shared_ptr<AnimationClip> c) {
    clip_ = c;
    if (c && !GetState(c->name())) AddClip(c, c->name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName) {
    if (!clip) {
        Debug::LogError("Animation.AddClip: no clip for '" + newName + "'");
        return;
    }
    // Keeps names unique. The old state under this name is destroyed, so a pointer to it from
    // GetState must not be used afterwards.
    RemoveClip(newName);
    states_.push_back(std::make_unique<AnimationState>(newName, std::move(clip)));
    if (!clip_) clip_ = states_.back()->clip();
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
}

AnimationClip* Animation::GetClip(const std::string& name) const {
    AnimationState* s = GetState(name);
    return s ? s->clip().get() : nullptr;
}

AnimationState* Animation::GetState(const std::string& name) const {
    for (const auto& s : states_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::operator[](const std::string& name) {
    AnimationState* s = GetState(name);
    if (!s) Debug::LogError("Animation on '" + this->name() + "': no clip named '" + name + "'");
    return s;
}

bool Animation::Play() {
    if (!clip_) return false;
    return Play(clip_->name());
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Debug::LogWarning("Animation.Play: no clip named '" + name + "' on '" + this->name() + "'");
        return false;
    }
    for (auto& s : states_) {
        if (s.get() != target) {
            s->set_enabled(false);
            s->set_weight(0.0f);
        }
    }
    // A clip that is already running keeps its time, so calling Play every frame does not restart
    // it.
    if (!target->enabled()) target->set_time(0.0f);
    target->set_enabled(true);
    target->set_weight(1.0f);
    // Cleared after the last use of name, because Update passes fadingTo_ itself as that argument.
    fadingTo_.clear();
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* target = GetState(name);
    if (!target) {
        Debug::LogWarning("Animation.CrossFade: no clip named '" + name + "'");
        return;
    }
    // Update divides by the fade length, so only a finite length above zero may be stored.
    if (!std::isfinite(fadeLength) || fadeLength <= 0.0f) {
        Play(name);
        return;
    }
    if (!target->enabled()) target->set_time(0.0f);
    target->set_enabled(true);
    fadingTo_ = name;
    fadeLength_ = fadeLength;
    fadeElapsed_ = 0.0f;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->set_enabled(false);
        s->set_time(0.0f);
        s->set_weight(0.0f);
    }
    // A fade left pending would reach its end in Update and start its target again.
    fadingTo_.clear();
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->set_enabled(false);
        s->set_time(0.0f);
        s->set_weight(0.0f);
    }
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = GetState(name)) s->set_time(0.0f);
}

bool Animation::isPlaying() const {
    for (const auto& s : states_) {
        if (s->enabled()) return true;
    }
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    AnimationState* s = GetState(name);
    return s && s->enabled();
}

void Animation::OnEnable() {
    if (auto* sys = AnimationSystem::Current()) sys->Add(this);
    // Only the first enable starts the clip; a later one goes on with the states as OnDisable left
    // them.
    if (!started_) {
        started_ = true;
        if (playAutomatically_ && clip_) Play();
    }
}

void Animation::OnDisable() {
    if (auto* sys = AnimationSystem::Current()) sys->Remove(this);
}

// Covers the span after from, up to and including to, so two steps that meet at an event's time do
// not both send it. A paused or backward step sends nothing.
void Animation::FireEvents(AnimationState& s, float from, float to) {
    if (!s.clip() || s.clip()->events().empty() || to <= from) return;
    const float len = s.length();
    for (const auto& e : s.clip()->events()) {
        bool hit = false;
        if (len > 0.0f && s.wrapMode() == WrapMode::Loop) {
            // Any pass of the loop that crosses the event time.
            const double k0 = std::floor((from - e.time) / len);
            // In a 1 s clip with an event at 0.25, a step from 0.9 to 1.3 gives k0 = 0 and k1 = 1,
            // a hit. The test for 0 lets an event at the very start fire on the first step.
            const double k1 = std::floor((to - e.time) / len);
            hit = k1 > k0 || (from == 0.0f && e.time == 0.0f);
        } else {
            hit = (e.time > from || (from == 0.0f && e.time == 0.0f)) && e.time <= to;
        }
        if (!hit) continue;
        std::any arg;
        switch (e.argument) {
            case AnimationEventArgument::String:
                arg = e.stringParameter;
                break;
            case AnimationEventArgument::Int:
                arg = e.intParameter;
                break;
            case AnimationEventArgument::Float:
                arg = e.floatParameter;
                break;
            case AnimationEventArgument::Event:
                arg = e;
                break;
            case AnimationEventArgument::None:
                break;
        }
        for (MonoBehaviour* mb : gameObject()->GetComponents<MonoBehaviour>()) {
            if (mb->HasMethod(e.functionName)) mb->CallMethod(e.functionName, arg.has_value() ? &arg : nullptr);
        }
    }
}

void Animation::Update(float deltaTime) {
    const float dt = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;
    if (!fadingTo_.empty()) {
        fadeElapsed_ += dt;
        const float f = std::min(1.0f, fadeElapsed_ / fadeLength_);
        for (auto& s : states_) {
            if (!s->enabled()) continue;
            // 0.1 s into a 0.3 s fade the target weighs 1/3 and the others at most 2/3; the min
            // keeps a weaker state from being raised.
            s->set_weight(s->name() == fadingTo_ ? f : std::min(s->weight(), 1.0f - f));
        }
        if (f >= 1.0f) Play(fadingTo_);
    }
    for (auto& s : states_) {
        if (!s->enabled()) continue;
        const float from = s->time();
        const float to = from + dt * s->speed();
        // Sent with the unclamped end time and before the state can be switched off, so an event
        // at the clip's very end still fires.
        FireEvents(*s, from, to);
        s->set_time(to);
        const WrapMode mode = wrapMode_ != WrapMode::Default ? wrapMode_ : s->wrapMode();
        if (s->length() > 0.0f && to >= s->length()) {
            if (mode == WrapMode::Once || mode == WrapMode::Default) {
                // Switched off before ApplyPose, a finished state writes nothing more, and its
                // bones keep their last pose unless another state moves them.
                s->set_enabled(false);
                s->set_time(0.0f);
                s->set_weight(0.0f);
            } else if (mode == WrapMode::ClampForever) {
                s->set_time(s->length());
            }
        }
    }
    ApplyPose();
}

// Samples are gathered by bone path first, so states that share a bone are blended before its
// transform is written. A path that finds no bone is skipped.
void Animation::ApplyPose() {
    std::map<std::string, BonePoseSample> pose;
    for (const auto& s : states_) {
        if (!s->enabled() || !s->clip() || s->weight() <= 0.0f) continue;
        float t = s->time();
        const float len = s->length();
        // Update lets a loop's time run on past the length, so it is folded here: 5 s into a 2 s
        // clip samples at 1 s.
        if (len > 0.0f) t = s->wrapMode() == WrapMode::Loop ? std::fmod(t, len) : std::min(t, len);
        for (const auto& c : s->clip()->curves()) pose[c.path].BlendTowards(c.Sample(t), s->weight());
    }
    for (const auto& [path, sample] : pose) {
        Transform* t = path.empty() ? transform() : transform()->Find(path);
        if (!t) continue;
        if (sample.localPosition) t->set_localPosition(*sample.localPosition);
        if (sample.localRotation) t->set_localRotation(*sample.localRotation);
        if (sample.localScale) t->set_localScale(*sample.localScale);
    }
}

}  // namespace engine
