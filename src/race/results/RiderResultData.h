#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace mx {

// One row of the final results panel: a rider's series result.
struct RiderResultData {
    bool Winner = false;
    std::string Name;
    int TotalScores = 0;
    int TotalTricks = 0;
    int CollectedCoins = 0;     // signed coin change shown for the series
    int CollectedTrophies = 0;  // signed trophy change shown for the series
    int RibbonTrophies = 0;     // the rider's trophy total before the series
    int DecreasedTrophies = 0;  // trophies held back for the row
    std::shared_ptr<engine::Sprite> RankSprite;
    std::shared_ptr<engine::Texture2D> Avatar;
};

}  // namespace mx
