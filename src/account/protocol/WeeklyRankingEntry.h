/*
 * Holds one row of the weekly league; RankData uses the same record for the current and the
 * previous board.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

struct WeeklyRankingEntry {
    int position = 0;
    int rating = 0;
    std::optional<std::string> playerNickname;
    int promoted = 0;
    std::optional<std::string> country;
    std::optional<std::string> instagram;
};
MX_JSON_RECORD(WeeklyRankingEntry, position, rating, playerNickname, promoted, country, instagram)

}  // namespace mx
