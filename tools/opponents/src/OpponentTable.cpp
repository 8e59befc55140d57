/*
 * Turns the catalogue's divisions and the recorded rides into the JSON table of opponents. Build
 * walks the divisions and skill levels with one running number, from which the nickname and the
 * country follow, while the trophies follow from the division's range and the skill. Nothing here
 * is random or kept between calls, so equal input gives an equal table. Rides are found by the
 * name RideFile makes, so the caller must key its map with the same function.
 */
#include "tools/opponents/src/OpponentTable.h"

#include <algorithm>
#include <cctype>

namespace mx::opponents {

std::string OpponentTable::Nickname(int number) {
    static const char* const kOnsets[] = {"b", "d", "f", "g", "k", "l", "m", "n", "r", "s", "t", "v", "z"};
    static const char* const kVowels[] = {"a", "e", "i", "o", "u"};
    constexpr int onsets = sizeof(kOnsets) / sizeof(kOnsets[0]);
    constexpr int vowels = sizeof(kVowels) / sizeof(kVowels[0]);
    // A fixed scramble of the number, so neighbours do not share their first syllables.
    unsigned value = static_cast<unsigned>(number) * 2654435761u + 12345u;
    std::string name;
    // The scrambled value is used up like a mixed-radix number: each choice takes a remainder and
    // divides it away. Number 0 gives 12345, so three syllables, then "tu", "gi", "da" and the
    // closing "b": "Tugidab_10".
    const int syllables = 2 + static_cast<int>(value % 2);
    value /= 2;
    for (int i = 0; i < syllables; ++i) {
        name += kOnsets[value % onsets];
        value /= onsets;
        name += kVowels[value % vowels];
        value /= vowels;
    }
    name += kOnsets[value % onsets];
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // The suffix runs from 10 to 99 and repeats after 90 numbers.
    return name + "_" + std::to_string(10 + number % 90);
}

int OpponentTable::Trophies(const CatalogueDivision& division, int skill, int skills) {
    // A negative cost counts as 0, and a capacity below the cost gives an empty range, where each
    // skill gets the floor.
    const int low = std::max(0, division.trophyCost);
    const int high = std::max(low, division.trophyCapacity);
    // Evenly inside the range, the slowest near its floor: a new player meets the slowest first.
    const int span = high - low;
    // One step more than there are skills, less half a step, keeps the values off both ends. For a
    // range of 100 to 500 and three skills the step is 100, giving 150, 250 and 350.
    const int step = span / (std::max(1, skills) + 1);
    return low + step * std::clamp(skill, 1, std::max(1, skills)) - step / 2;
}

std::string OpponentTable::RideFile(const std::string& bundle, int skill) {
    return "replays/" + bundle + "_" + std::to_string(skill) + ".txt";
}

nlohmann::ordered_json OpponentTable::Build(const std::vector<CatalogueDivision>& divisions, int skills,
                                            const std::map<std::string, RecordedRide>& rides,
                                            const std::vector<std::string>& countries, const std::string& vehicleId) {
    nlohmann::ordered_json table;
    table["opponents"] = nlohmann::ordered_json::array();
    int number = 0;
    for (const CatalogueDivision& division : divisions) {
        // The number runs on across divisions: with three skills the second division starts at 3,
        // so its opponents do not repeat the first one's names.
        for (int skill = 1; skill <= skills; ++skill, ++number) {
            nlohmann::ordered_json opponent;
            opponent["nickname"] = Nickname(number);
            opponent["country"] =
                countries.empty() ? "" : countries[static_cast<std::size_t>(number) % countries.size()];
            opponent["skill"] = skill;
            opponent["trophies"] = nlohmann::ordered_json::array({{{"mode", division.mode},
                                                                   {"division", division.id},
                                                                   {"trophies", Trophies(division, skill, skills)}}});
            auto replays = nlohmann::ordered_json::array();
            for (std::size_t i = 0; i < division.levels.size(); ++i) {
                const auto ride = rides.find(RideFile(division.levelBundles[i], skill));
                // A level without a recorded ride is left out of the opponent's replays instead of
                // failing the table.
                if (ride == rides.end()) continue;
                const bool sudden = division.levels[i] == division.suddenDeathLevel;
                // Both paths name the same file and duration; only pathNum differs.
                const int paths = sudden && division.mode == 1 ? 2 : 1;
                for (int path = 0; path < paths; ++path) {
                    replays.push_back({{"trackId", division.levels[i]},
                                       {"vehicleId", vehicleId},
                                       {"division", division.id},
                                       {"mode", division.mode},
                                       {"pathNum", path},
                                       {"duration", ride->second.seconds},
                                       {"file", ride->second.file}});
                }
            }
            opponent["replays"] = std::move(replays);
            table["opponents"].push_back(std::move(opponent));
        }
    }
    return table;
}

}  // namespace mx::opponents
