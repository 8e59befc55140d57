#pragma once

namespace mx {

// The ten weekly leagues, a higher value a better league. Declared here because the game dictionary
// carries the art and rewards of each league; the league screens use this same type.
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
