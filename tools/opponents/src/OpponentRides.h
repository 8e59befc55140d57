#pragma once
// The rides behind the seeded opponents, in the game itself: each is a practice run of a head-to-head
// division (play mode Multiplayer, so the game's recorder records and posts it) on one shipped track,
// in a fresh engine with the game composed in its root, ridden to the finish by the scripted rider at
// the skill's target speed. The replay text is the one the recorder posted.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "src/content/GameLevel.h"
#include "tools/opponents/src/OpponentTable.h"

namespace mx::opponents {

struct CatalogueLevel {
    GameLevel level;
    std::string divisionKey;  // the division's key ("0_1")
};

class OpponentRides {
public:
    // The head-to-head divisions of the shipped levels catalogue, and one level record per track
    // bundle they use (the first that names it); false (printed) when the catalogue does not load.
    static bool ReadCatalogue(const std::filesystem::path& dataFolder, const std::filesystem::path& work,
                              std::vector<CatalogueDivision>& divisions, std::vector<CatalogueLevel>& tracks);

    struct Ride {
        std::string replayText;
        float seconds = 0.0f;
    };
    // One ride; nothing (printed) when the rider did not finish or the recorder posted nothing.
    static std::optional<Ride> RideTrack(const std::filesystem::path& dataFolder, const std::filesystem::path& work,
                                         const CatalogueLevel& track, float targetSpeed);

    // The scripted rider's target speed at a skill level (1 = slowest) out of `skills`.
    static float SpeedOf(int skill, int skills);
};

}  // namespace mx::opponents
