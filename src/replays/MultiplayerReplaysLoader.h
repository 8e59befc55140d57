#pragma once

#include <optional>

#include "src/replays/ReplayData.h"

namespace mx {

// The door from the level menus into a race against a ghost. So far only the run-wide member the
// opponent search fills; the match entry itself comes with the head-to-head menus.
class MultiplayerReplaysLoader {
public:
    // The division number of the opponent's replay record, set when the opponent search decodes a
    // reply; the race results read it.
    static inline int OpponentDivision = 0;
    // The ghost data of the coming race, kept across the scene change; none: the race has no ghost.
    static inline std::optional<ReplayData> GhostData;
};

}  // namespace mx
