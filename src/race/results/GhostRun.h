#pragma once

#include <string>

namespace mx {

// One ghost's current run and its rider's card, as the results read them.
struct GhostRun {
    float ReplayTime = 0.0f;
    int TotalScores = 0;
    int TotalTricks = 0;
    int Flow = 0;
    int Execution = 0;
    int Style = 0;
    int Difficulty = 0;
    int Variety = 0;
    std::string Nickname;
    int Trophies = 0;
    int PlayerRank = 0;  // the rider's league
};

}  // namespace mx
