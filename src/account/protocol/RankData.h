#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/WeeklyPayout.h"
#include "src/account/protocol/WeeklyRankingEntry.h"

namespace mx {

// Reply of GET "/ranking": the weekly league of this and the previous week.
struct RankData {
    bool success = false;
    int currentLeague = 0;
    int previousLeague = 0;
    int currentPosition = 0;
    int previousPosition = 0;
    std::vector<WeeklyRankingEntry> currentBoard;
    std::vector<WeeklyRankingEntry> previousBoard;
    std::vector<WeeklyPayout> payouts;
    int endsIn = 0;
    int week = 0;
    int groupId = 0;
};
MX_JSON_RECORD(RankData, success, currentLeague, previousLeague, currentPosition, previousPosition, currentBoard,
               previousBoard, payouts, endsIn, week, groupId)

}  // namespace mx
