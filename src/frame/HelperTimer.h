#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "src/frame/Helper.h"

namespace mx {

// A countdown ticked by its owner once per frame (or per physics step). Its reset is the alarm's first
// listener, so the timer is already inactive when the owner's alarm listeners run and they may start
// it again. Not copyable: its own listener refers to it.
class Helper::Timer {
public:
    explicit Timer(float alarmTime);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool IsActive() const { return timeLeft.has_value(); }
    // Starts when not running; nothing when running.
    void StartTimer();
    // Starts again from the full alarm time, running or not.
    void RestartTimer();
    // Counts down by the frame's game-time delta; raises the alarm at or below zero.
    void Tick();
    void ResetTimer();

    std::optional<float> TimeLeft() const { return timeLeft; }
    float AlarmTime() const { return alarmTime; }

    engine::Event<> OnTimerStart;
    engine::Event<> OnTimerAlarm;

private:
    std::optional<float> timeLeft;
    float alarmTime;
};

}  // namespace mx
