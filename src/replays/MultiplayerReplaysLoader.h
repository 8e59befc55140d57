#pragma once

namespace mx {

// The door from the level menus into a race against a ghost. So far only the run-wide member the
// opponent search fills; the match entry itself comes with the head-to-head menus.
class MultiplayerReplaysLoader {
public:
    // The division number of the opponent's replay record, set when the opponent search decodes a
    // reply; the race results read it.
    static inline int OpponentDivision = 0;
};

}  // namespace mx
