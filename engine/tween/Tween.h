#pragma once

#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseFunctions.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/UpdateType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Sequence;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

// A running animation of some value over time: delay, duration, ease, loops and callbacks.
// Tweens are created by DOTween::To, the shortcut functions (DOMove, DOFade, ...) and
// DOTween::Sequence; the library owns them while they are active and hands out shared
// handles, so keeping a TweenPtr after the tween was killed is safe (IsActive() reads false).
//
// Timing: the first update after the delay reads the start value ("startup"); each update
// moves the tween by the frame's delta (game time, or real time after SetUpdate(true)) times
// its timeScale. Callbacks: OnStart once at startup, OnUpdate after each applied value,
// OnStepComplete at the end of every loop, OnComplete once at the end, OnKill when it dies.
// A callback that throws is logged and does not break the tween or the others.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- control ---
    void Kill(bool complete = false);
    // Jumps to the end (all loops) and fires the end callbacks; no effect with infinite loops.
    void Complete(bool withCallbacks = true);
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start (values re-applied at the start) and playing again.
    void Restart(bool includeDelay = true);
    // Back to the start and paused.
    void Rewind(bool includeDelay = true);
    // Moves to `position` seconds after the delay (loops included) and applies the value.
    void Goto(float position, bool andPlay = false);

    // --- state ---
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsInitialized() const { return startupDone_; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const { return completedLoops_; }
    int Loops() const { return loops_; }
    float Delay() const { return delay_; }
    float timeScale() const { return timeScale_; }
    void set_timeScale(float s) { timeScale_ = s < 0.f ? 0.f : s; }
    UpdateType updateType() const { return updateType_; }
    bool isIndependentUpdate() const { return independentUpdate_; }
    bool isSequenced() const { return parent_ != nullptr; }
    const std::string& stringId() const { return stringId_; }
    // The key the tween was tagged with by SetTarget (null when none).
    const void* target() const { return targetKey_; }
    bool HasTarget(const void* key) const;

    // Advances by `dt` seconds of the clock this tween follows (already picked by the caller).
    void Update(float dt);

protected:
    Tween() = default;

    // Reads the start value; false means the target is gone and the tween must die.
    virtual bool Startup() = 0;
    // Applies the value for `loop` (0-based) at `position` (0..duration) within it.
    virtual void ApplyAt(int loop, float position, bool backwards) = 0;
    // Whether the target object (when it is an engine object) is still alive.
    bool TargetAlive() const;
    float EasedFraction(float fraction) const;
    static void SafeCall(const TweenCallback& cb, const char* what);
    virtual void OnKilled() {}

    // Moves to the full position (delay excluded) and fires the callbacks on the way.
    void GotoFull(float full, bool fireCallbacks);
    float TotalDuration() const;

    friend class Sequence;
    friend class DOTween;
    template <class Self>
    friend class TweenSettings;

    float duration_ = 0.f;
    int loops_ = 1;  // -1: forever
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0.f;
    float elapsedDelay_ = 0.f;
    bool delayComplete_ = true;
    Ease ease_ = Ease::Unset;
    float overshoot_ = EaseFunctions::kDefaultOvershoot;
    float period_ = 0.f;
    std::optional<AnimationCurve> easeCurve_;
    bool independentUpdate_ = false;
    UpdateType updateType_ = UpdateType::Normal;
    float timeScale_ = 1.f;
    bool autoKill_ = true;
    bool active_ = true;
    bool playing_ = true;
    bool complete_ = false;
    bool startupDone_ = false;
    bool startFired_ = false;
    float full_ = 0.f;  // elapsed after the delay, loops included
    int completedLoops_ = 0;
    const void* targetKey_ = nullptr;
    Ref<Object> targetRef_;
    bool hasObjectTarget_ = false;
    std::string stringId_;
    Sequence* parent_ = nullptr;
    TweenCallback onStart_, onPlay_, onPause_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
