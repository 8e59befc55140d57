/*
 * Lays child tweens, callbacks and gaps on one timeline and drives them from a single position.
 * Adopt checks and claims a tween, Place or Prepend stores it with its start time, and Recompute
 * extends duration_. ApplyAt then moves the children and fires callbacks, using prevLoop_ and
 * prevPos_ to tell a new pass and the direction. The timeline can be built only until startupDone_
 * is set.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {

Sequence::Sequence() {
    // Left Unset, the timeline would get the OutQuad default on top of each child's own ease.
    ease_ = Ease::Linear;
}

std::shared_ptr<Sequence> Sequence::Create() {
    return std::shared_ptr<Sequence>(new Sequence());
}

// Leaves out the delay, which callers add themselves. An endless tween counts as one pass.
float Sequence::Length(const Tween& t) {
    return t.duration_ * static_cast<float>(t.loops_ < 0 ? 1 : t.loops_);
}

// The refusals come before any change, so a rejected tween stays as it was.
bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this) {
        Debug::LogError("Sequence: cannot add an empty tween or the sequence itself");
        return false;
    }
    if (startupDone_) {
        Debug::LogError("Sequence: tweens can only be added before the sequence starts");
        return false;
    }
    if (tween->parent_ != nullptr || !tween->active_) {
        Debug::LogError("Sequence: the tween is already nested or killed");
        return false;
    }
    if (tween->loops_ < 0) {
        Debug::LogWarning("Sequence: a nested tween cannot loop forever; it plays once");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    tween->playing_ = true;
    return true;
}

void Sequence::Place(const TweenPtr& tween, float at) {
    Item item;
    item.tween = tween;
    // The delay becomes part of the start time and is marked as spent below: at 2 with a delay of
    // 0.5, the item starts at 2.5.
    item.start = at + tween->delay_;
    tween->delayComplete_ = true;
    tween->elapsedDelay_ = tween->delay_;
    // Stored without the delay, so a joined tween lines up with the slot and applies its own
    // delay.
    lastStart_ = at;
    items_.push_back(std::move(item));
    Recompute();
}

void Sequence::Recompute() {
    // Starting from the current length keeps gaps added at the end; the result never shrinks.
    float end = duration_;
    for (const Item& i : items_)
        if (i.tween) end = std::max(end, i.start + Length(*i.tween));
    duration_ = end;
}

std::shared_ptr<Sequence> Sequence::Append(const TweenPtr& tween) {
    if (Adopt(tween)) Place(tween, duration_);
    return self();
}

std::shared_ptr<Sequence> Sequence::Join(const TweenPtr& tween) {
    if (Adopt(tween)) Place(tween, lastStart_);
    return self();
}

std::shared_ptr<Sequence> Sequence::Insert(float at, const TweenPtr& tween) {
    if (Adopt(tween)) Place(tween, at < 0.f ? 0.f : at);
    return self();
}

std::shared_ptr<Sequence> Sequence::Prepend(const TweenPtr& tween) {
    if (!Adopt(tween)) return self();
    // Must follow Adopt, which turns endless loops into one.
    float shift = tween->delay_ + Length(*tween);
    for (Item& i : items_) i.start += shift;
    duration_ += shift;
    Item item;
    item.tween = tween;
    item.start = tween->delay_;
    tween->delayComplete_ = true;
    items_.insert(items_.begin(), std::move(item));
    // A Join after this lines up with the prepended tween.
    lastStart_ = 0.f;
    Recompute();
    return self();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    // No item is stored; the longer duration_ simply makes the next Append start later.
    if (!startupDone_ && seconds > 0.f) duration_ += seconds;
    return self();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    if (startupDone_ || seconds <= 0.f) return self();
    for (Item& i : items_) i.start += seconds;
    duration_ += seconds;
    return self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(duration_, std::move(callback));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float at, TweenCallback callback) {
    if (startupDone_) return self();
    Item item;
    item.callback = std::move(callback);
    item.start = at < 0.f ? 0.f : at;
    duration_ = std::max(duration_, item.start);
    items_.push_back(std::move(item));
    return self();
}

void Sequence::ApplyAt(int loop, float position, bool backwards) {
    // A sequence without length counts as finished.
    float fraction = duration_ > 0.f ? position / duration_ : 1.f;
    if (backwards) fraction = 1.f - fraction;
    float pos = EasedFraction(fraction) * duration_;

    if (loop != prevLoop_ && prevPos_ >= 0.f && loopType_ != LoopType::Yoyo) {
        // A new pass of the timeline: put every started tween back at its start, latest first,
        // so the earliest start value is the one left on a shared target.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            it->fired = false;
            if (it->tween && it->tween->startupDone_) {
                it->tween->complete_ = false;
                it->tween->GotoFull(0.f, false);
            }
        }
        // Below any valid position, so the new pass runs forward and callbacks at time 0 fire
        // again.
        prevPos_ = -1.f;
    }
    // Yoyo turns round where it stands, so children are not rewound; only the callbacks are
    // re-armed.
    if (loop != prevLoop_ && loopType_ == LoopType::Yoyo)
        for (Item& i : items_)
            if (!i.tween) i.fired = false;
    prevLoop_ = loop;

    bool forward = pos >= prevPos_;
    auto visit = [&](Item& i) {
        if (i.tween) {
            Tween& t = *i.tween;
            if (!t.active_) return;
            if (pos < i.start) {
                // Moving back past its start returns a child to its start values; one that never
                // started is left alone.
                if (t.startupDone_ && !forward) {
                    t.complete_ = false;
                    t.GotoFull(0.f, false);
                }
                return;
            }
            float local = pos - i.start;
            // Skipping it keeps a finished tween from overwriting a later one on the same target.
            if (forward && t.complete_) return;  // finished earlier on this pass
            if (!forward) t.complete_ = false;
            t.GotoFull(local, forward);
        } else if (forward && !i.fired && i.start <= pos && (i.start > prevPos_ || (prevPos_ < 0.f))) {
            // Reached when a forward step crosses the start, as 0.9 to 1.1 does for 1.0. The flag
            // is set before the call and holds until re-armed.
            i.fired = true;
            SafeCall(i.callback, "sequence");
        }
    };
    // Items run in list order, not sorted by start; going back reverses it, so the first item
    // writes last to a shared target.
    if (forward) {
        for (Item& i : items_) visit(i);
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) visit(*it);
    }
    prevPos_ = pos;
}

// Children are switched off through their flags alone, without running their own OnKilled.
void Sequence::OnKilled() {
    for (Item& i : items_)
        if (i.tween && i.tween->active_) {
            i.tween->active_ = false;
            i.tween->playing_ = false;
        }
}

}  // namespace engine
