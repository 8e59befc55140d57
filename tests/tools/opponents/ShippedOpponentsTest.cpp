// The opponents the build rode for a new install: every level of every head-to-head division of the
// shipped catalogue (the FMX sudden death on both ramps) has an opponent whose replay text decodes
// into a run a ghost can ride, of the length the table gives; each division's opponents have distinct
// nicknames and trophies inside the division's range, rising with their skill.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "src/replays/Compressor.h"
#include "src/replays/ReplayJson.h"
#include "src/replays/ReplayPlayer.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedOpponents, EveryHeadToHeadLevelHasARidableOpponentRun) {
    const auto table = nlohmann::json::parse(Read(MX_TEST_OPPONENTS_DIR "/opponents.json"));
    const auto catalogue = nlohmann::json::parse(Read(MX_TEST_CONTENT_JSON))["MenuLevelsDTO"];
    std::map<int, nlohmann::json> economy;
    for (const auto& d : catalogue["Divisions"]) economy[d["Number"].get<int>()] = d;

    // (division, track, path) -> runs found; nicknames; trophies by division in table order.
    std::map<std::tuple<int, std::string, int>, int> runs;
    std::set<std::string> nicknames;
    std::map<int, std::vector<int>> trophies;
    std::map<std::string, float> decoded;  // file -> run time
    for (const auto& o : table["opponents"]) {
        EXPECT_TRUE(nicknames.insert(o["nickname"].get<std::string>()).second) << o["nickname"];
        for (const auto& t : o["trophies"]) trophies[t["division"].get<int>()].push_back(t["trophies"].get<int>());
        for (const auto& r : o["replays"]) {
            ++runs[std::make_tuple(r["division"].get<int>(), r["trackId"].get<std::string>(), r["pathNum"].get<int>())];
            const std::string file = r["file"];
            if (!decoded.count(file)) {
                auto json = mx::Compressor::Decompress(Read(std::string(MX_TEST_OPPONENTS_DIR "/") + file));
                ASSERT_TRUE(json.ok()) << file << ": " << json.error();
                const auto run = mx::ReplayJson::FromJson(json.value());
                ASSERT_TRUE(run.has_value()) << file;
                EXPECT_EQ(mx::ReplayPlayer::Unrideable(&*run), "") << file;
                EXPECT_GT(run->BikeBodyPosition.size(), 100u) << file;
                decoded[file] = run->ReplayTime;
            }
            EXPECT_FLOAT_EQ(decoded[file], r["duration"].get<float>()) << file;
        }
    }
    for (const auto& division : catalogue["Multiplayer"]["Divisions"]) {
        const int id = division["Id"];
        auto levels = division["Levels"];
        if (division.contains("SuddenDeathLevel") && division["SuddenDeathLevel"].is_object())
            levels.push_back(division["SuddenDeathLevel"]);
        for (const auto& level : levels) {
            const std::string name = level["Name"];
            EXPECT_GT(runs[std::make_tuple(id, name, 0)], 0) << "division " << id << " level " << name;
            if (level["Discipline"] == 1 && level == levels.back()) {
                EXPECT_GT(runs[std::make_tuple(id, name, 1)], 0) << "division " << id << " level " << name << " ramp 1";
            }
        }
        const auto& info = economy[division["Number"].get<int>()];
        const auto& held = trophies[id];
        ASSERT_FALSE(held.empty()) << "division " << id;
        for (std::size_t i = 0; i < held.size(); ++i) {
            EXPECT_GE(held[i], info["TropheyCost"].get<int>());
            EXPECT_LE(held[i], info["TropheyCapacity"].get<int>());
            if (i > 0) {
                EXPECT_GT(held[i], held[i - 1]);
            }
        }
    }
}

}  // namespace
