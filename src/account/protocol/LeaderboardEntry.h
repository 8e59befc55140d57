/*
 * Carries a single leaderboard row between JSON and the game, as LeaderboardResponse lists them in
 * its board. Texts are optional and can be without a value, while numbers start at 0, so an unset
 * number looks like a real 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One row of a track or trophy leaderboard.
struct LeaderboardEntry {
    int trackType = 0;
    std::optional<std::string> trackId;
    int division = 0;
    int score = 0;
    float time = 0.0f;
    std::int64_t dt = 0;
    std::optional<std::string> playerNickname;
    std::optional<std::string> playerInstagram;
    int position = 0;
    int trophies = 0;
    std::optional<std::string> country;
    std::optional<std::string> city;
};
MX_JSON_RECORD(LeaderboardEntry, trackType, trackId, division, score, time, dt, playerNickname, playerInstagram,
               position, trophies, country, city)

}  // namespace mx
