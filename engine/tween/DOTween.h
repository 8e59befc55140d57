#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

#include <string_view>

namespace engine {

// Entry point of the tweening library. Tweens go to the current Runtime's TweenSystem (so
// the loop advances them) or, with no runtime, to a process-wide manager that only
// Update/ManualUpdate advance (plain unit tests).
class DOTween {
public:
    static TweenManager& Manager();

    // A tween of any value reached through a getter and a setter.
    template <class T>
    static std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
                                          T endValue, float duration) {
        auto t = Tweener<T>::Create(std::move(getter), std::move(setter), endValue, duration);
        Manager().Add(t);
        return t;
    }
    static std::shared_ptr<engine::Sequence> Sequence();

    static int Kill(const void* target, bool complete = false) { return Manager().Kill(target, complete); }
    static int Kill(std::string_view id, bool complete = false) { return Manager().KillById(id, complete); }
    static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
    static int Complete(const void* target, bool withCallbacks = true) {
        return Manager().Complete(target, withCallbacks);
    }
    static int CompleteAll(bool withCallbacks = true) { return Manager().CompleteAll(withCallbacks); }
    static int Pause(const void* target) { return Manager().Pause(target); }
    static int Play(const void* target) { return Manager().Play(target); }
    static int Restart(const void* target) { return Manager().Restart(target); }
    static bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false) {
        return Manager().IsTweening(target, alsoCheckIfIsPlaying);
    }
    static int TotalPlayingTweens() { return Manager().TotalPlayingTweens(); }
    static int TotalActiveTweens() { return Manager().TotalActiveTweens(); }

    // Advances the tweens of one update type by hand.
    static void Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
        Manager().Update(type, deltaTime, unscaledDeltaTime);
    }
    // Advances the tweens set to UpdateType::Manual.
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime) {
        Manager().Update(UpdateType::Manual, deltaTime, unscaledDeltaTime);
    }
    // Drops every tween without callbacks.
    static void Clear() { Manager().Clear(); }
};

}  // namespace engine
