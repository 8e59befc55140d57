#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/LeaderboardEntry.h"

namespace mx {

// Reply of GET "/leaderboard". position: the player's own place, when the player is on the board.
struct LeaderboardResponse {
    std::optional<int> position;
    std::vector<LeaderboardEntry> board;
    int boardSequenceType = 0;
};
MX_JSON_RECORD(LeaderboardResponse, position, board, boardSequenceType)

}  // namespace mx
