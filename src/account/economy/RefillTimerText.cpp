/*
 * Turns a remaining time into the countdown text and the fill fraction of a refill view, keeping
 * nothing between calls.
 */
#include "src/account/economy/RefillTimerText.h"

#include <algorithm>
#include <cstdio>

namespace mx {

std::string RefillTimerText::Format(std::int64_t remainingMs) {
    // Components of the span, as a time span reports them (truncated toward zero, sign kept).
    const std::int64_t totalSeconds = remainingMs / 1000;
    // 3725000 ms is 3725 s and prints 01:02:05; 100 hours print 60 in the hour part, since the
    // excess is dropped.
    const std::int64_t hours = std::clamp<std::int64_t>(totalSeconds / 3600, 0, 60);
    const std::int64_t minutes = std::clamp<std::int64_t>((totalSeconds / 60) % 60, 0, 60);
    const std::int64_t seconds = std::clamp<std::int64_t>(totalSeconds % 60, 0, 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(seconds));
    return text;
}

float RefillTimerText::Fill(double remainingSeconds, float refillMinutes) {
    if (refillMinutes <= 0.0f) return 0.0f;
    // Not clamped: 30 s left of 1 minute gives 0.5, while a negative remainder gives more than 1.
    return static_cast<float>(1.0 - remainingSeconds / (static_cast<double>(refillMinutes) * 60.0));
}

}  // namespace mx
