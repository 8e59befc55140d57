#pragma once

namespace mx {

// The weekly league; a higher value is a better league. The game service sends the integer.
enum class Rank {
    Squid = 0,
    Rookie = 1,
    WeekendWarrior = 2,
    Amateur = 3,
    CGrade = 4,
    BGrade = 5,
    AGrade = 6,
    Privateer = 7,
    Pro = 8,
    WorldClass = 9,
};

}  // namespace mx
