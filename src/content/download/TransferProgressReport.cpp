/*
 * Builds progress reports and turns a byte rate into the short text shown with them.
 */
#include "src/content/download/TransferProgressReport.h"

#include <cmath>
#include <cstdio>

namespace mx {

TransferProgressReport TransferProgressReport::Of(float progress, double bytesPerSecond) {
    TransferProgressReport report;
    report.progress = progress;
    report.bytesPerSecondSpeed = bytesPerSecond;
    report.bytesPerSecondFormatted = FormatSpeed(bytesPerSecond);
    return report;
}

std::string TransferProgressReport::FormatSpeed(double bytesPerSecond) {
    static constexpr const char* units[] = {"", "K", "M", "G"};
    // NaN, infinite, zero and negative speeds all end as "0.00B/s".
    double value = std::isfinite(bytesPerSecond) && bytesPerSecond > 0.0 ? bytesPerSecond : 0.0;
    int divisions = 0;
    // 1536 is divided once and gives "1.50KB/s"; exactly 1024 is not divided and gives "1024B/s".
    while (value > 1024.0 && divisions < 3) {
        value /= 1024.0;
        ++divisions;
    }
    const double whole = std::floor(value);
    // The decimals follow the value before rounding, so 9.999 prints as "10.00".
    const int decimals = whole < 10.0 ? 2 : (whole < 100.0 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f%sB/s", decimals, value, units[divisions]);
    return text;
}

}  // namespace mx
