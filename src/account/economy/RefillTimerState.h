/*
 * Names the steps RefillTimer::ProcessTimer switches on, handling one per call.
 */
#pragma once

namespace mx {

enum class RefillTimerState {
    None = 0,
    CheckTimerConditions = 1,
    StartCountdown = 2,
    Countdown = 3,
    StartRefill = 4,
    RefillAnimation = 5,
    CancelAndHide = 6,
};

}  // namespace mx
