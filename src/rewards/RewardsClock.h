#pragma once

#include <cstdint>
#include <memory>

namespace mx {

class IUtcClock;

// The UTC clock of the lootbox countdowns: the device clock unless the composition or a test gives
// another.
struct RewardsClock {
    RewardsClock() = delete;
    static void Use(std::shared_ptr<const IUtcClock> clock);
    static std::int64_t NowMilliseconds();
};

}  // namespace mx
