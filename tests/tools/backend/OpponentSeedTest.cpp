// The seeded opponents: a new store takes the opponents table's players, trophies and replays once, so
// the opponent search finds them; a broken table or a missing replay file is logged and skipped.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/tools/backend/TestBackend.h"

using backend_test::TempDir;
using backend_test::TestBackend;

namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Two opponents of division 1: the nearer one in trophies is answered; one replay file is missing.
void WriteTable(const std::filesystem::path& folder) {
    Write(folder / "replays/a.txt", "run-a");
    Write(folder / "replays/b.txt", "run-b");
    Write(folder / "opponents.json", R"({"opponents":[
      {"nickname":"Slowa_10","country":"DE","trophies":[{"mode":0,"division":1,"trophies":19}],
       "replays":[{"trackId":"T1","vehicleId":"1975","division":1,"mode":0,"pathNum":0,"duration":21.5,"file":"replays/a.txt"},
                  {"trackId":"T2","vehicleId":"1975","division":1,"mode":0,"pathNum":0,"duration":20.0,"file":"replays/gone.txt"}]},
      {"nickname":"Fasto_11","country":"FR","trophies":[{"mode":0,"division":1,"trophies":93}],
       "replays":[{"trackId":"T1","vehicleId":"1975","division":1,"mode":0,"pathNum":0,"duration":19.5,"file":"replays/b.txt"}]}]})");
}

const char* kQuery = "/replay?trackId=T1&division=1&mode=0&playerId=0&vehicleId=1975&suddenTrackId=";

}  // namespace

TEST(OpponentSeed, ANewStoreFindsTheSeededOpponentsOnceAndSkipsWhatItCannotRead) {
    TempDir seeds;
    WriteTable(seeds.path());
    backend::BackendOptions options;
    options.opponents_folder = seeds.path();
    TestBackend b(options);
    auto me = b.Authorize("me");
    auto found = b.Get(kQuery, me.token);
    ASSERT_EQ(found.status, 200) << found.body;
    EXPECT_EQ(found.json["playerNickname"], "Slowa_10");
    EXPECT_EQ(found.json["playerCountry"], "DE");
    EXPECT_EQ(found.json["playerTrophies"], 19);
    EXPECT_EQ(found.json["encodedReplay"], "run-a");
    EXPECT_EQ(found.json["vehicleCustomization"]["AppliedBike"], "1975");
    EXPECT_EQ(b.Get("/replay?trackId=T2&division=1&mode=0&playerId=0&vehicleId=1975&suddenTrackId=", me.token).status,
              404);
    bool skipped = false;
    for (const auto& line : b.log_lines) skipped = skipped || line.find("replays/gone.txt") != std::string::npos;
    EXPECT_TRUE(skipped);

    // Started again on the same store: nothing is added twice.
    b.server().Stop();
    ASSERT_TRUE(b.Start());
    std::size_t seededLines = 0;
    for (const auto& line : b.log_lines) seededLines += line.find("seeded 2 opponents") != std::string::npos;
    EXPECT_EQ(seededLines, 1u);
}

TEST(OpponentSeed, ABrokenOrMissingTableStartsTheServerWithoutOpponents) {
    for (const char* table : std::initializer_list<const char*>{"{not json", R"({"opponents":{}})", nullptr}) {
        TempDir seeds;
        if (table != nullptr) Write(seeds.path() / "opponents.json", table);
        backend::BackendOptions options;
        options.opponents_folder = seeds.path();
        TestBackend b(options);
        ASSERT_NE(b.port(), 0);
        auto me = b.Authorize("me");
        EXPECT_EQ(b.Get(kQuery, me.token).status, 404);
    }
}
