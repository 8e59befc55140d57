/*
 * Holds the shared pointers that keep tweens alive, steps them by update type and applies control
 * calls by target, by id or to all. Calls that can run callbacks walk a copy of the list, because
 * a callback may add tweens or call the manager again. updating_ counts the walks in progress, and
 * Prune erases only when it is back to zero. Tweens inside a sequence are passed over, since their
 * sequence drives them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

void TweenManager::Add(const TweenPtr& tween) {
    // Null is dropped here, so the loops below dereference entries without a check.
    if (tween) tweens_.push_back(tween);
}

void TweenManager::Prune() {
    // When a callback inside Update calls Kill, updating_ goes from 1 to 2 and back to 1, so the
    // inner Prune returns and the outer one cleans up.
    if (updating_ > 0) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const TweenPtr& t) { return !t->IsActive() || t->isSequenced(); }),
                  tweens_.end());
}

void TweenManager::Update(UpdateType type, float dt, float unscaledDt) {
    ++updating_;
    std::vector<TweenPtr> snapshot = tweens_;
    for (const TweenPtr& t : snapshot) {
        // Tested as each tween's turn comes, not when the copy is made, because an earlier tween's
        // callback may have killed it or put it in a sequence.
        if (!t->IsActive() || t->isSequenced() || t->updateType() != type) continue;
        t->Update(t->isIndependentUpdate() ? unscaledDt : dt);
    }
    --updating_;
    Prune();
}

template <class F>
int TweenManager::ForEachMatching(const void* target, F&& f) {
    if (!target) return 0;
    ++updating_;
    std::vector<TweenPtr> snapshot = tweens_;
    int n = 0;
    for (const TweenPtr& t : snapshot) {
        if (!t->IsActive() || t->isSequenced() || !t->HasTarget(target)) continue;
        f(*t);
        // Counts matches, not effects: pausing an already paused tween still adds one.
        ++n;
    }
    --updating_;
    Prune();
    return n;
}

int TweenManager::Kill(const void* target, bool complete) {
    return ForEachMatching(target, [complete](Tween& t) { t.Kill(complete); });
}

// An empty id matches nothing, as tweens without an id carry an empty string.
int TweenManager::KillById(std::string_view id, bool complete) {
    ++updating_;
    std::vector<TweenPtr> snapshot = tweens_;
    int n = 0;
    for (const TweenPtr& t : snapshot)
        if (t->IsActive() && !t->isSequenced() && !id.empty() && t->stringId() == id) {
            t->Kill(complete);
            ++n;
        }
    --updating_;
    Prune();
    return n;
}

// Has its own loop because ForEachMatching returns 0 for a null target; tweens without a target
// are included here.
int TweenManager::KillAll(bool complete) {
    ++updating_;
    std::vector<TweenPtr> snapshot = tweens_;
    int n = 0;
    for (const TweenPtr& t : snapshot)
        if (t->IsActive() && !t->isSequenced()) {
            t->Kill(complete);
            ++n;
        }
    --updating_;
    Prune();
    return n;
}

int TweenManager::Complete(const void* target, bool withCallbacks) {
    return ForEachMatching(target, [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

int TweenManager::CompleteAll(bool withCallbacks) {
    ++updating_;
    std::vector<TweenPtr> snapshot = tweens_;
    int n = 0;
    for (const TweenPtr& t : snapshot)
        if (t->IsActive() && !t->isSequenced()) {
            t->Complete(withCallbacks);
            ++n;
        }
    --updating_;
    Prune();
    return n;
}

int TweenManager::Pause(const void* target) {
    return ForEachMatching(target, [](Tween& t) { t.Pause(); });
}
int TweenManager::Play(const void* target) {
    return ForEachMatching(target, [](Tween& t) { t.Play(); });
}
int TweenManager::Restart(const void* target) {
    return ForEachMatching(target, [](Tween& t) { t.Restart(); });
}

// A paused, unfinished tween counts unless alsoCheckIfIsPlaying is set. A finished one kept by
// SetAutoKill(false) does not count.
bool TweenManager::IsTweening(const void* target, bool alsoCheckIfIsPlaying) const {
    for (const TweenPtr& t : tweens_)
        if (t->IsActive() && !t->isSequenced() && t->HasTarget(target) && !t->IsComplete() &&
            (!alsoCheckIfIsPlaying || t->IsPlaying()))
            return true;
    return false;
}

std::vector<TweenPtr> TweenManager::TweensByTarget(const void* target) const {
    std::vector<TweenPtr> out;
    for (const TweenPtr& t : tweens_)
        if (t->IsActive() && !t->isSequenced() && t->HasTarget(target)) out.push_back(t);
    return out;
}

// Counts by state rather than list size, since dead entries stay until the next Prune.
int TweenManager::TotalActiveTweens() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const TweenPtr& t) { return t->IsActive() && !t->isSequenced(); }));
}

int TweenManager::TotalPlayingTweens() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const TweenPtr& t) { return t->IsPlaying() && !t->isSequenced(); }));
}

void TweenManager::Clear() {
    // Only the references go: no tween is marked killed, so a handle held elsewhere keeps its
    // state.
    tweens_.clear();
}

}  // namespace engine
