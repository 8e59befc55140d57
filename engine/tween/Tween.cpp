/*
 * Drives one tween through its delay, startup, loops, callbacks and death. Update turns a time
 * step into a new full position, and GotoFull turns that position into a loop index and a place
 * within the loop, which it passes to the subclass through ApplyAt. Complete, Rewind and Goto use
 * GotoFull too, so startup happens there on first need. A callback may kill the tween it belongs
 * to, which is why active_ is tested again after callbacks run.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Debug.h"

#include <cmath>
#include <limits>

namespace engine {

// Exceptions stop here, so a throwing callback cannot leave GotoFull or Kill half done. The empty
// check matters because calling an empty std::function throws.
void Tween::SafeCall(const TweenCallback& cb, const char* what) {
    if (!cb) return;
    try {
        cb();
    } catch (const std::exception& e) {
        Debug::LogException(e, std::string("tween ") + what + " callback");
    } catch (...) {
        Debug::LogError(std::string("tween ") + what + " callback threw an unknown exception");
    }
}

bool Tween::TargetAlive() const {
    // A null Ref alone is ambiguous: it means either no object target or a destroyed one. The flag
    // tells them apart.
    return !hasObjectTarget_ || targetRef_.Get() != nullptr;
}

bool Tween::HasTarget(const void* key) const {
    // Untagged tweens hold a null key, so a null argument would otherwise match them all.
    return key != nullptr && targetKey_ == key;
}

float Tween::EasedFraction(float fraction) const {
    if (ease_ == Ease::INTERNAL_Custom && easeCurve_) return easeCurve_->Evaluate(fraction);
    return EaseFunctions::Evaluate(ease_, fraction, overshoot_, period_);
}

float Tween::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

float Tween::Duration(bool includeLoops) const {
    return includeLoops ? TotalDuration() : duration_;
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return full_;
    if (duration_ <= 0.f) return 0.f;
    // At the end completedLoops_ equals loops_, so the subtraction below would give 0 instead of a
    // full loop.
    if (complete_) return duration_;
    return full_ - duration_ * static_cast<float>(completedLoops_);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    float d = Duration(includeLoops);
    // With endless loops the share is taken of the loops begun so far: duration 2 and 5 seconds
    // elapsed gives 5 / 6.
    if (std::isinf(d)) d = duration_ * static_cast<float>(completedLoops_ + 1);
    if (d <= 0.f) return complete_ ? 1.f : 0.f;
    return Elapsed(includeLoops) / d;
}

void Tween::Update(float dt) {
    if (!active_ || !playing_ || complete_) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    dt *= timeScale_;
    if (dt < 0.f) dt = 0.f;
    if (!delayComplete_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ < delay_) return;
        // Time beyond the delay is carried into the animation: delay 0.5, 0.4 already waited and a
        // step of 0.2 leave about 0.1 to play.
        dt = elapsedDelay_ - delay_;
        elapsedDelay_ = delay_;
        delayComplete_ = true;
    }
    GotoFull(full_ + dt, true);
}

void Tween::GotoFull(float full, bool fireCallbacks) {
    if (!active_) return;
    if (!startupDone_) {
        if (!Startup()) {
            Kill(false);
            return;
        }
        startupDone_ = true;
    }
    if (!startFired_) {
        startFired_ = true;
        if (fireCallbacks) SafeCall(onStart_, "OnStart");
        if (!active_) return;
    }
    float total = TotalDuration();
    if (full < 0.f) full = 0.f;
    bool finite = loops_ >= 0;
    if (finite && full > total) full = total;

    int prevLoops = completedLoops_;
    int loops;
    int evalLoop;
    float pos;
    bool done = false;
    if (duration_ <= 0.f) {
        // A zero-length tween ends on its first update, whatever its loop count.
        loops = finite ? loops_ : prevLoops + 1;
        evalLoop = loops - 1;
        pos = 0.f;
        done = true;
        full = finite ? 0.f : full;
    } else if (finite && full >= total) {
        // The end is shown as the last loop at its full length, not as a new loop at 0. Three
        // loops of 2 seconds end at loop 2, position 2.
        loops = loops_;
        evalLoop = loops_ - 1;
        pos = duration_;
        done = true;
    } else {
        // With duration 2, full 3 gives loop 1 at position 1, which Yoyo plays backwards.
        loops = static_cast<int>(std::floor(full / duration_));
        pos = full - duration_ * static_cast<float>(loops);
        evalLoop = loops;
    }
    bool backwards = loopType_ == LoopType::Yoyo && (evalLoop % 2) == 1;
    ApplyAt(evalLoop, duration_ <= 0.f ? 0.f : pos, backwards);
    full_ = full;
    completedLoops_ = loops;
    if (!fireCallbacks) {
        if (done) complete_ = true;
        return;
    }
    SafeCall(onUpdate_, "OnUpdate");
    // One large step can finish several loops, and each gets its own call: going from 1 to 5 with
    // duration 2 fires twice.
    for (int i = prevLoops; i < loops && active_; ++i) SafeCall(onStepComplete_, "OnStepComplete");
    if (done && active_) {
        complete_ = true;
        playing_ = false;
        SafeCall(onComplete_, "OnComplete");
        if (autoKill_ && parent_ == nullptr) Kill(false);
    }
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) Complete(true);
    // Complete may already have killed the tween through autoKill_; going on would fire OnKill
    // twice.
    if (!active_) return;
    active_ = false;
    playing_ = false;
    OnKilled();
    SafeCall(onKill_, "OnKill");
}

void Tween::Complete(bool withCallbacks) {
    if (!active_ || complete_ || loops_ < 0) return;
    delayComplete_ = true;
    GotoFull(TotalDuration(), withCallbacks);
    // A silent GotoFull returns before its own auto-kill, so that is done here. OnKill still
    // fires.
    if (!withCallbacks && autoKill_ && parent_ == nullptr && active_) Kill(false);
}

void Tween::Pause() {
    if (!active_ || !playing_) return;
    playing_ = false;
    SafeCall(onPause_, "OnPause");
}

void Tween::Play() {
    if (!active_ || playing_ || complete_) return;
    playing_ = true;
    SafeCall(onPlay_, "OnPlay");
}

void Tween::TogglePause() {
    if (playing_)
        Pause();
    else
        Play();
}

void Tween::Rewind(bool includeDelay) {
    if (!active_) return;
    complete_ = false;
    completedLoops_ = 0;
    if (startupDone_) GotoFull(0.f, false);
    full_ = 0.f;
    completedLoops_ = 0;
    if (includeDelay && delay_ > 0.f) {
        delayComplete_ = false;
        elapsedDelay_ = 0.f;
    }
    playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (!active_) return;
    Rewind(includeDelay);
    playing_ = true;
    SafeCall(onPlay_, "OnPlay");
}

void Tween::Goto(float position, bool andPlay) {
    if (!active_) return;
    complete_ = false;
    delayComplete_ = true;
    if (position < full_) completedLoops_ = duration_ > 0.f ? static_cast<int>(std::floor(position / duration_)) : 0;
    GotoFull(position, false);
    playing_ = andPlay && !complete_;
}

}  // namespace engine
