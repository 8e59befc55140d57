/*
 * Hooks one tween manager into three points of the runtime loop, so Normal, Late and Fixed tweens
 * each advance at their own moment; without a current runtime nothing is hooked.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

TweenSystem::TweenSystem() {
    Runtime* rt = Runtime::Current();
    if (!rt) return;
    rt->AddHook(
        LoopPhase::PostUpdate,
        [this] { manager_.Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); }, 0, "tweens");
    rt->AddHook(
        LoopPhase::PostLateUpdate,
        [this] { manager_.Update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime()); }, -100,
        "tweens late");
    // Both time arguments are the fixed step, so scaled and unscaled time do not differ here.
    rt->AddHook(
        LoopPhase::FixedStepPostScripts,
        [this] { manager_.Update(UpdateType::Fixed, Time::fixedDeltaTime(), Time::fixedDeltaTime()); }, 0,
        "tweens fixed");
}

// The tweens die with the runtime; their callbacks do not run.
TweenSystem::~TweenSystem() {
    manager_.Clear();
}

}  // namespace engine
