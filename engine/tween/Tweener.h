#pragma once

#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenValue.h"

#include <functional>

namespace engine {

// A tween of one value of type T reached through a getter and a setter.
template <class T>
class Tweener : public TweenSettings<Tweener<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    static std::shared_ptr<Tweener> Create(Getter getter, Setter setter, T endValue, float duration) {
        std::shared_ptr<Tweener> t(new Tweener(std::move(getter), std::move(setter), endValue, duration));
        return t;
    }

    // The given end value becomes the start and the current value the end; the target jumps
    // to the start at once. Relative: the start is the current value plus the given value.
    std::shared_ptr<Tweener> From(bool isRelative = false) {
        if (this->startupDone_ || this->parent_ || !getter_) return this->self();
        if (!this->TargetAlive()) return this->self();
        T current = getter_();
        start_ = isRelative ? TweenValue<T>::Add(current, end_) : end_;
        end_ = current;
        relative_ = false;
        AdjustEndpoints();
        this->startupDone_ = true;
        CallSetter(start_);
        return this->self();
    }
    // The end value is an offset added to the start value read at startup.
    std::shared_ptr<Tweener> SetRelative(bool isRelative = true) {
        if (!this->startupDone_) relative_ = isRelative;
        return this->self();
    }
    // Uses this start instead of reading the getter at startup.
    std::shared_ptr<Tweener> ChangeStartValue(T start) {
        start_ = start;
        startOverride_ = true;
        if (this->startupDone_) AdjustEndpoints();
        return this->self();
    }
    std::shared_ptr<Tweener> ChangeEndValue(T end, bool snapStartValue = false) {
        end_ = end;
        if (snapStartValue && getter_ && this->TargetAlive()) {
            start_ = getter_();
            startOverride_ = true;
        }
        if (this->startupDone_) AdjustEndpoints();
        return this->self();
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    Tweener(Getter g, Setter s, T end, float duration) : getter_(std::move(g)), setter_(std::move(s)), end_(end) {
        this->duration_ = duration > 0.f ? duration : 0.f;
    }

    bool Startup() override {
        if (!this->TargetAlive() || !getter_ || !setter_) return false;
        if (!startOverride_) start_ = getter_();
        if (relative_) end_ = TweenValue<T>::Add(start_, end_);
        relative_ = false;
        AdjustEndpoints();
        return true;
    }

    void ApplyAt(int loop, float position, bool backwards) override {
        if (!this->TargetAlive()) return;
        float fraction = this->duration_ > 0.f ? position / this->duration_ : 1.f;
        if (backwards) fraction = 1.f - fraction;
        float eased = this->EasedFraction(fraction);
        T value = TweenValue<T>::Lerp(start_, end_, eased);
        if (this->loopType_ == LoopType::Incremental && loop > 0)
            value = TweenValue<T>::Add(
                value, TweenValue<T>::Scale(TweenValue<T>::Sub(end_, start_), static_cast<float>(loop)));
        CallSetter(value);
    }

    // Rotation tweens bend the end value here (shortest turn).
    virtual void AdjustEndpoints() {}

    void CallSetter(const T& v) {
        if (setter_) setter_(v);
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    bool relative_ = false;
    bool startOverride_ = false;
};

}  // namespace engine
