#pragma once

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/LeaderboardResponse.h"

namespace mx {

// Reply of GET "/leaderboard/trophies": the same members as the track leaderboard.
struct TrophiesLeaderboardResponse : LeaderboardResponse {};
MX_JSON_RECORD(TrophiesLeaderboardResponse, position, board, boardSequenceType)

}  // namespace mx
