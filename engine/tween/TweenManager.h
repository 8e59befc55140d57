#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/UpdateType.h"

#include <string_view>
#include <vector>

namespace engine {

// The set of live top-level tweens of one runtime and the per-update bookkeeping.
// Tweens created while an update runs are first advanced by the next update.
class TweenManager {
public:
    void Add(const TweenPtr& tween);
    void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);

    int Kill(const void* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const void* target, bool withCallbacks = true);
    int CompleteAll(bool withCallbacks = true);
    int Pause(const void* target);
    int Play(const void* target);
    int Restart(const void* target);
    bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false) const;
    std::vector<TweenPtr> TweensByTarget(const void* target) const;
    int TotalActiveTweens() const;
    int TotalPlayingTweens() const;
    // Drops every tween without callbacks (a runtime shutting down, tests).
    void Clear();

private:
    template <class F>
    int ForEachMatching(const void* target, F&& f);
    void Prune();

    std::vector<TweenPtr> tweens_;
    int updating_ = 0;
};

}  // namespace engine
