#pragma once

#include <string>

namespace mx {

// One progress report of a transfer: percent of the file, speed, and the speed as shown to the player.
struct TransferProgressReport {
    float progress = 0.0f;  // 0 to 100
    double bytesPerSecondSpeed = 0.0;
    std::string bytesPerSecondFormatted;

    static TransferProgressReport Of(float progress, double bytesPerSecond);

    // "512B/s", "12.5KB/s", "1.25MB/s": divided by 1024 while above 1024 (at most three times), two
    // decimals for a one-digit value, one for two digits, none for more.
    static std::string FormatSpeed(double bytesPerSecond);
};

}  // namespace mx
