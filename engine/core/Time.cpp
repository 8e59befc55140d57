/*
 * Getters read the clock state held by the runtime through T(), and setters check a value and then
 * write it to that same state. Nothing here advances a clock. Without a runtime the getters fall
 * back to a default-constructed state and the setters change nothing.
 */
#include "engine/core/Time.h"

#include "engine/core/Debug.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

namespace {
// Const and shared by every read made without a runtime, which is why the setters go to the
// runtime's own state instead of through T().
const detail::TimeState kIdle{};
const detail::TimeState& T() {
    detail::RuntimeImpl* rt = detail::Impl();
    return rt ? rt->time : kIdle;
}
}  // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    const auto& t = T();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::deltaTime() {
    const auto& t = T();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::fixedUnscaledTime() {
    return static_cast<float>(T().fixedUnscaledTime);
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}

void Time::set_fixedDeltaTime(float seconds) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("Time::set_fixedDeltaTime");
    if (!rt) return;
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0.0001f)) {
        Debug::LogWarning("Time.fixedDeltaTime must be at least 0.0001; kept");
        return;
    }
    rt->time.fixedDeltaTime = seconds;
}

float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::set_maximumDeltaTime(float seconds) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("Time::set_maximumDeltaTime");
    if (!rt) return;
    if (!(seconds > 0.0f)) {
        Debug::LogWarning("Time.maximumDeltaTime must be positive; kept");
        return;
    }
    rt->time.maximumDeltaTime = seconds;
}

float Time::timeScale() {
    return T().timeScale;
}
void Time::set_timeScale(float scale) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("Time::set_timeScale");
    if (!rt) return;
    // Both ends are accepted: 0 and 100 pass, while -0.5, 100.5 and NaN leave the old scale in
    // place.
    if (!(scale >= 0.0f) || scale > 100.0f) {
        Debug::LogError("Time.timeScale is out of range. It needs to be between 0 and 100.");
        return;
    }
    rt->time.timeScale = scale;
}

int Time::frameCount() {
    return T().frameCount;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return T().realtime;
}
float Time::timeSinceLevelLoad() {
    const auto& t = T();
    // The difference is taken before narrowing to float, so a long run time does not cost a recent
    // load its precision.
    return static_cast<float>((t.inFixedStep ? t.fixedTime : t.time) - t.levelLoadTime);
}
float Time::smoothDeltaTime() {
    return T().smoothDeltaTime;
}
bool Time::inFixedTimeStep() {
    return T().inFixedStep;
}

}  // namespace engine
