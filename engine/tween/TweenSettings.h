#pragma once

#include "engine/tween/Tween.h"

#include <type_traits>

namespace engine {

// The chainable settings of a tween, returning the concrete tween type so chains read
//   DOTween::To(...)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo)->OnComplete(cb);
// Settings change nothing once the tween sits inside a sequence (the sequence owns its timing).
template <class Self>
class TweenSettings : public Tween {
public:
    std::shared_ptr<Self> SetEase(Ease ease) {
        if (!parent_) {
            ease_ = ease;
            easeCurve_.reset();
        }
        return self();
    }
    std::shared_ptr<Self> SetEase(Ease ease, float overshoot) {
        if (!parent_) {
            ease_ = ease;
            overshoot_ = overshoot;
            easeCurve_.reset();
        }
        return self();
    }
    std::shared_ptr<Self> SetEase(Ease ease, float amplitude, float period) {
        if (!parent_) {
            ease_ = ease;
            overshoot_ = amplitude;
            period_ = period;
            easeCurve_.reset();
        }
        return self();
    }
    // Eases through a curve over 0..1 (its value at the fraction is the eased fraction).
    std::shared_ptr<Self> SetEase(const AnimationCurve& curve) {
        if (!parent_) {
            ease_ = Ease::INTERNAL_Custom;
            easeCurve_ = curve;
        }
        return self();
    }
    // loops: -1 for forever; 0 is read as 1.
    std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (!parent_ && !startupDone_) {
            loops_ = loops == 0 ? 1 : (loops < -1 ? -1 : loops);
            loopType_ = type;
        }
        return self();
    }
    std::shared_ptr<Self> SetDelay(float seconds) {
        if (!parent_ && !startupDone_) {
            delay_ = seconds > 0.f ? seconds : 0.f;
            delayComplete_ = delay_ <= 0.f;
            elapsedDelay_ = 0.f;
        }
        return self();
    }
    // true: driven by real (unscaled) time, unaffected by Time::timeScale.
    std::shared_ptr<Self> SetUpdate(bool isIndependentUpdate) {
        if (!parent_) independentUpdate_ = isIndependentUpdate;
        return self();
    }
    std::shared_ptr<Self> SetUpdate(UpdateType type, bool isIndependentUpdate = false) {
        if (!parent_) {
            updateType_ = type;
            independentUpdate_ = isIndependentUpdate;
        }
        return self();
    }
    std::shared_ptr<Self> SetAutoKill(bool autoKill = true) {
        if (!parent_) autoKill_ = autoKill;
        return self();
    }
    // Tags the tween for DOTween::Kill/Complete(target). An engine object target is also
    // watched: the tween dies quietly once the object is destroyed.
    template <class T>
    std::shared_ptr<Self> SetTarget(T* target) {
        targetKey_ = static_cast<const void*>(target);
        if constexpr (std::is_base_of_v<Object, T>) {
            targetRef_ = Ref<Object>(const_cast<Object*>(static_cast<const Object*>(target)));
            hasObjectTarget_ = target != nullptr;
        } else {
            targetRef_ = nullptr;
            hasObjectTarget_ = false;
        }
        return self();
    }
    std::shared_ptr<Self> SetId(std::string id) {
        stringId_ = std::move(id);
        return self();
    }
    std::shared_ptr<Self> OnStart(TweenCallback cb) {
        onStart_ = std::move(cb);
        return self();
    }
    std::shared_ptr<Self> OnPlay(TweenCallback cb) {
        onPlay_ = std::move(cb);
        return self();
    }
    std::shared_ptr<Self> OnPause(TweenCallback cb) {
        onPause_ = std::move(cb);
        return self();
    }
    std::shared_ptr<Self> OnUpdate(TweenCallback cb) {
        onUpdate_ = std::move(cb);
        return self();
    }
    std::shared_ptr<Self> OnStepComplete(TweenCallback cb) {
        onStepComplete_ = std::move(cb);
        return self();
    }
    std::shared_ptr<Self> OnComplete(TweenCallback cb) {
        onComplete_ = std::move(cb);
        return self();
    }
    std::shared_ptr<Self> OnKill(TweenCallback cb) {
        onKill_ = std::move(cb);
        return self();
    }

protected:
    TweenSettings() = default;
    std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

}  // namespace engine
