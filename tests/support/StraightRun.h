#pragma once
// An opponent's run for race scenes: `seconds` along a flat line at 6 m/s, 60 samples a second rounded
// as the recorder rounds, the same run in every slot (the two rounds and both ramps of a sudden death).
#include <cmath>
#include <string>

#include "src/replays/Replay.h"
#include "src/replays/ReplayData.h"

namespace mx::test {

inline ReplayData StraightRun(float seconds, const std::string& nickname = "Sable") {
    Replay r;
    r.ReplayTime = seconds;
    const int samples = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < samples; ++i) {
        const float x = std::round(static_cast<float>(i) * 0.1f * 100.0f) / 100.0f;
        r.BikeBodyPosition.push_back({x, 1.25f});
        r.BodyAngle.push_back(0.0f);
        r.PlayerHipsPosition.push_back({0.0f, 0.5f});
    }
    ReplayData data;
    data.ReplayObject.playerNickname = nickname;
    data.DecodedReplays.assign(4, r);
    return data;
}

}  // namespace mx::test
