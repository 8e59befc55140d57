#pragma once

#include <cstdint>
#include <memory>

namespace mx {

class IUtcClock;

// The UTC clock of the social views (league week, news ages): the device clock unless the composition
// gives another.
struct SocialClock {
    SocialClock() = delete;
    static void Use(std::shared_ptr<const IUtcClock> clock);
    static std::int64_t NowMilliseconds();
};

}  // namespace mx
