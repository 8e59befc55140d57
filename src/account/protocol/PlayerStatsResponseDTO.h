#pragma once

#include <optional>

#include "engine/json/JsonRecord.h"

namespace mx {

// The statistics of a stats reply (snake_case keys). A member without a value counts as 0.
struct PlayerStatsResponseDTO {
    std::optional<int> playerId;
    std::optional<int> coins_earned;
    std::optional<int> games_played;
    std::optional<int> games_won;
    std::optional<int> games_lost;
    std::optional<int> tricks_done;
    std::optional<int> meters_drove;
    std::optional<int> max_speed;  // a whole number on the wire; a fraction is rounded
    std::optional<int> rating;
};
MX_JSON_RECORD(PlayerStatsResponseDTO, playerId, coins_earned, games_played, games_won, games_lost, tricks_done,
               meters_drove, max_speed, rating)

}  // namespace mx
