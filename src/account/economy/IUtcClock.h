#pragma once
// The UTC clock the refill timers read; tests set their own.
#include <cstdint>

namespace mx {

class IUtcClock {
public:
    virtual ~IUtcClock() = default;
    // Milliseconds since 1970 UTC.
    virtual std::int64_t NowMilliseconds() const = 0;
};

// The device clock.
class SystemUtcClock final : public IUtcClock {
public:
    std::int64_t NowMilliseconds() const override;
};

}  // namespace mx
