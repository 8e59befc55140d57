#pragma once
// The opponents a new install races: one per division and skill level, each with a made-up nickname,
// a country among the game's flags, trophies inside the division's range (more for a better skill) and
// a replay for every level of the division, the recorded ride of that level's track at its skill. The
// table is written beside the replay texts it names; the local backend seeds its store from it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mx::opponents {

// A division of the levels catalogue as the table needs it.
struct CatalogueDivision {
    int id = 0;
    int mode = 0;  // discipline: MX 0, FMX 1, SX 2
    int trophyCost = 0;
    int trophyCapacity = 0;
    std::vector<std::string> levels;        // level names, the sudden-death level last
    std::vector<std::string> levelBundles;  // each level's track bundle
    std::string suddenDeathLevel;           // empty when none
};

// One recorded ride: the replay text's file (relative to the table) and its run time.
struct RecordedRide {
    std::string file;
    float seconds = 0.0f;
};

class OpponentTable {
public:
    // The nickname of the opponent with this number: syllables drawn from the number, capitalised.
    static std::string Nickname(int number);
    // Trophies of a skill level (1 = slowest) out of `skills` in the division's range.
    static int Trophies(const CatalogueDivision& division, int skill, int skills);
    // The replay file of a track bundle's ride at a skill level.
    static std::string RideFile(const std::string& bundle, int skill);

    // The table: `rides` maps RideFile names to the recorded rides; `countries` are the codes to draw
    // from. The sudden-death level gets the same run for both ramps in FMX (path 0 and 1).
    static nlohmann::ordered_json Build(const std::vector<CatalogueDivision>& divisions, int skills,
                                        const std::map<std::string, RecordedRide>& rides,
                                        const std::vector<std::string>& countries, const std::string& vehicleId);
};

}  // namespace mx::opponents
