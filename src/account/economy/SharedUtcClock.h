#pragma once

#include <cstdint>
#include <memory>

namespace mx {

class IUtcClock;

// The composition's UTC clock for the parts that read the time without a service at hand (the lootbox
// countdowns, the league week, the news ages): the device clock unless the composition or a test gives
// another.
struct SharedUtcClock {
    SharedUtcClock() = delete;
    static void Use(std::shared_ptr<const IUtcClock> clock);
    static std::int64_t NowMilliseconds();
};

}  // namespace mx
