#pragma once
// The countdown text and fill of a refill view.
#include <cstdint>
#include <string>

namespace mx {

class RefillTimerText {
public:
    RefillTimerText() = delete;
    // "HH:MM:SS", each part clamped to 0..60, so a target in the past shows 00:00:00.
    static std::string Format(std::int64_t remainingMs);
    // 1 - remaining / whole refill time; 0 for a refill time under a minute (no finite ratio).
    static float Fill(double remainingSeconds, float refillMinutes);
};

}  // namespace mx
