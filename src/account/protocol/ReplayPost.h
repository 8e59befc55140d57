#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/replay", posted by the replay recorder.
struct ReplayPost {
    std::string trackId;    // level name
    std::string vehicleId;  // applied bike id
    int division = 0;
    int mode = 0;               // discipline
    std::string encodedReplay;  // the replay text encoding
    int playerId = 0;           // always 0
    int pathNum = 0;
    float replayDuration = 0.0f;  // seconds
};
MX_JSON_RECORD(ReplayPost, trackId, vehicleId, division, mode, encodedReplay, playerId, pathNum, replayDuration)

}  // namespace mx
