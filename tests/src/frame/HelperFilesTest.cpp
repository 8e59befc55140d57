/*
 * Checks the file helpers against a temporary data folder and the record copy on plain structs.
 * WriteJson builds folder, name and extension below the persistent data path and returns the full
 * path, or nothing when it refuses a name. The tests go on to use that returned path to look at
 * what is on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"
#include "src/frame/Helper.h"
#include "tests/src/frame/FramePrefsFixture.h"

namespace mx {
namespace {

namespace fs = std::filesystem;

class HelperFilesTest : public FramePrefsFixture {};

TEST_F(HelperFilesTest, WriteJsonReplacesOrPicksAFreeName) {
    const auto first = Helper::WriteJson("BestReplay", "BestReplay_1_2_1975", "{\"a\":1}", false);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(fs::path(*first), folder_ / "BestReplay" / "BestReplay_1_2_1975.json");
    // Without the unique flag the same name is overwritten, so the path returned by the first call
    // now holds the second text.
    Helper::WriteJson("BestReplay", "BestReplay_1_2_1975", "{\"a\":2}", false);
    EXPECT_EQ(engine::storage::Files::ReadAllText(*first), "{\"a\":2}");

    // With the flag a taken name gets the first free number, _1 and then _2. Together with the
    // plain file that makes the three counted below.
    const auto unique1 = Helper::WriteJson("BestReplay", "BestReplay_1_2_1975", "u1", true);
    const auto unique2 = Helper::WriteJson("BestReplay", "BestReplay_1_2_1975", "u2", true);
    EXPECT_EQ(fs::path(*unique1).filename(), "BestReplay_1_2_1975_1.json");
    EXPECT_EQ(fs::path(*unique2).filename(), "BestReplay_1_2_1975_2.json");
    EXPECT_EQ(Helper::GetAllInFolder("BestReplay").size(), 3u);
}

TEST_F(HelperFilesTest, HostileFolderOrFileNameIsRefused) {
    engine::LogCapture log;
    for (const auto& [folder, file] : std::initializer_list<std::pair<const char*, const char*>>{
             {"..", "x"}, {"/etc", "x"}, {"BestReplay", "../x"}, {"BestReplay", "a/b"}, {"a\\b", "x"}}) {
        EXPECT_FALSE(Helper::WriteJson(folder, file, "{}", false).has_value()) << folder << " " << file;
    }
    // This is where the pair "..", "x" would have landed: one level above the data folder.
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "x.json"));
    EXPECT_TRUE(Helper::GetAllInFolder("../..").empty());
    EXPECT_GE(log.Count(engine::LogType::Error), 5);
}

TEST_F(HelperFilesTest, MakeUniqueKeepsAFreePath) {
    const std::string free = (folder_ / "free.json").string();
    EXPECT_EQ(Helper::MakeUnique(free), free);
}

// Paired with Tuning to cover the cases of a copy: Speed and Name match, Gears differs in type,
// and OnlyHere and Kept exist on one side each.
struct Downloaded {
    float Speed = 0;
    int Gears = 0;
    std::string Name;
    int OnlyHere = 5;
};
MX_JSON_RECORD(Downloaded, Speed, Gears, Name, OnlyHere)
struct Tuning {
    float Speed = 1;
    float Gears = 2;  // same name, other type: skipped
    std::string Name = "old";
    int Kept = 9;
};
MX_JSON_RECORD(Tuning, Speed, Gears, Name, Kept)

TEST(HelperCopy, SameNameAndTypeOnly) {
    Tuning to;
    // Speed and Name go over as 12.5 and "new". The 6 does not turn into 2.0f's replacement, and
    // the 1 has no target.
    const Downloaded from{12.5f, 6, "new", 1};
    Helper::Copy(&to, &from);
    EXPECT_EQ(to.Speed, 12.5f);
    EXPECT_EQ(to.Gears, 2.0f);
    EXPECT_EQ(to.Name, "new");
    EXPECT_EQ(to.Kept, 9);
    Helper::Copy<Tuning, Downloaded>(nullptr, &from);  // nothing, no crash
}

}  // namespace
}  // namespace mx
