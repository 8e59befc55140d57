#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/leaderboard", posted by the MX, SX and FMX race results.
struct RaceResultPost {
    int trackType = 0;    // the discipline (LevelDisciplineMode)
    std::string trackId;  // the current level name
    int division = 0;     // the division id
    int score = 0;        // the race's total score
    float time = 0.0f;    // the race time in seconds
};
MX_JSON_RECORD(RaceResultPost, trackType, trackId, division, score, time)

}  // namespace mx
