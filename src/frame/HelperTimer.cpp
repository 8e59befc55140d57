#include "src/frame/HelperTimer.h"

#include "engine/core/Time.h"

namespace mx {

Helper::Timer::Timer(float alarm) : alarmTime(alarm) {
    OnTimerAlarm.Add(this, &Timer::ResetTimer);
}

void Helper::Timer::StartTimer() {
    if (IsActive()) return;
    timeLeft = alarmTime;
    OnTimerStart.Invoke();
}

void Helper::Timer::RestartTimer() {
    timeLeft = alarmTime;
    OnTimerStart.Invoke();
}

void Helper::Timer::Tick() {
    if (!IsActive()) return;
    *timeLeft -= engine::Time::deltaTime();
    if (*timeLeft <= 0.0f) OnTimerAlarm.Invoke();
}

void Helper::Timer::ResetTimer() {
    timeLeft.reset();
}

}  // namespace mx
