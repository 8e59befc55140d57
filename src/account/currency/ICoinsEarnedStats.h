#pragma once

namespace mx {

// The statistics' count of coins earned. Every coins change is reported here with its signed amount;
// only gains count (the statistics decide). Registered in the service container by the statistics.
class ICoinsEarnedStats {
public:
    virtual ~ICoinsEarnedStats() = default;
    virtual void AddCoinsEarned(int change) = 0;
};

}  // namespace mx
