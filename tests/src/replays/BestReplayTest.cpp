/*
 * Checks how the fastest run for a set of three ids is kept, refused and read back. A save writes
 * to two places under one key: the time goes to the preferences and the record to a JSON file, and
 * the tests look at each of them directly as well as through the getters. The small classes at the
 * top give fixed rider, bike, user and bike-list data, which reaches the code only in tests that
 * call UseNeighbours. Picking the best bike builds on the stored times, and the best replay of all
 * builds on that pick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/storage/Files.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/QuorExt.h"
#include "src/replays/BestReplay.h"
#include "src/frame/AllServices.h"
#include "src/levels/IAppliedBike.h"
#include "src/replays/IBikeCatalog.h"
#include "tests/src/replays/ReplaysFixture.h"

namespace mx {
namespace {

using engine::storage::Files;

// Keeps the controller's own preferences apart from those of its items, because the merge into one
// map has to deal with keys that occur in both.
class FixedController : public ICustomizePrefsSource {
public:
    FixedController(std::vector<Preference> own, std::vector<std::vector<Preference>> items)
        : own_(std::move(own)), items_(std::move(items)) {}
    std::vector<Preference> GetPreferences() const override { return own_; }
    std::vector<std::vector<Preference>> GetItemsPreferences() const override { return items_; }

private:
    std::vector<Preference> own_;
    std::vector<std::vector<Preference>> items_;
};

class FixedRig : public IPlayerRig {
public:
    // rider_Style appears twice, as 3 in the own list and as 9 in the second item, so a merge has
    // to choose one. The record test expects the 3.
    FixedController rider{{{"rider_Style", "3"}},
                          {{{"rider_Helmet", "7"}}, {{"rider_Boots", "1"}, {"rider_Style", "9"}}}};
    FixedController bike{{{"1980_Style", "2"}}, {}};
    const ICustomizePrefsSource* RiderCustomizeController() const override { return &rider; }
    const ICustomizePrefsSource* BikeCustomizeController() const override { return &bike; }
};

class FixedUser : public IUserIdSource {
public:
    std::optional<int> UserId() const override { return 4711; }
};

// The order of the ids matters: the best-bike choice falls back on it when times tie and when no
// bike has a time.
class FixedBikes : public IBikeCatalog {
public:
    explicit FixedBikes(std::vector<std::string> ids) : ids_(std::move(ids)) {}
    std::vector<std::string> bikesId() const override { return ids_; }

private:
    std::vector<std::string> ids_;
};

class BestReplayTest : public test::ReplaysFixture {
protected:
    BestReplay& best() { return *BestReplay::Instance(); }
    // Spells the location out by hand, so a change of folder, key or extension in the code under
    // test shows up as a failure here.
    std::filesystem::path File(const std::string& name) { return Persistent() / "BestReplay" / (name + ".json"); }
    // Reads the file without going through GetBestReplay, so a save is checked on its own. A
    // missing file, an unreadable record and a null encodedReplay all come back as empty text,
    // which no expected text in these tests equals.
    std::string StoredText(const std::string& name) {
        auto record = QuorExt::FromJson<ReplayObject>(Files::ReadAllText(File(name)).value_or(""));
        return record && record->encodedReplay ? *record->encodedReplay : std::string();
    }
};

TEST_F(BestReplayTest, FirstRunIsKeptAnEqualOneIsNotAFasterOneReplacesIt) {
    const std::string key = "BestReplay_2_T1_1975";
    EXPECT_EQ(BestReplay::GetBestReplayKey("2", "T1", "1975"), key);
    // -1 stands for "no time kept". It must not be compared as a time: 61.3 is not less than -1,
    // yet the first run below has to be accepted.
    EXPECT_EQ(best().GetBestTime("2", "T1", "1975"), -1.0f);

    auto first = best().SaveBestReplay("2", "T1", "1975", 61.3f, "FIRST");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(StoredText(key), "FIRST");
    EXPECT_EQ(PrefsHelper::GetFloat(key + "_Time"), 61.3f);

    // Only a strictly smaller time replaces the record. A refused save returns nothing and leaves
    // the file as it was, which the FIRST read afterwards confirms.
    EXPECT_FALSE(best().SaveBestReplay("2", "T1", "1975", 61.3f, "EQUAL").has_value());
    EXPECT_FALSE(best().SaveBestReplay("2", "T1", "1975", 70.0f, "SLOWER").has_value());
    EXPECT_EQ(StoredText(key), "FIRST");

    ASSERT_TRUE(best().SaveBestReplay("2", "T1", "1975", 60.9f, "FASTER").has_value());
    EXPECT_EQ(StoredText(key), "FASTER");
    EXPECT_EQ(best().GetBestTime("2", "T1", "1975"), 60.9f);

    auto stored = best().GetBestReplay("2", "T1", "1975");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->encodedReplay, "FASTER");
}

TEST_F(BestReplayTest, RunsWithoutAPositiveTimeAreNeverKept) {
    // Both values are smaller than any real time, so a plain "is it faster" test would let them in
    // and no later run could beat them.
    for (float time : {0.0f, -3.0f}) EXPECT_FALSE(best().SaveBestReplay("2", "T1", "1975", time, "X").has_value());
    EXPECT_FALSE(Files::FileExists(File("BestReplay_2_T1_1975")));
    EXPECT_EQ(best().GetBestTime("2", "T1", "1975"), -1.0f);
}

TEST_F(BestReplayTest, LocalRecordBeforeAuthorizationCarriesOnlyTheReplayAndTheBike) {
    auto saved = best().SaveBestReplay("4", "T2", "1980", 50.0f, "TEXT");
    ASSERT_TRUE(saved.has_value());
    // The whole text is compared, so field order, the nulls written out for unset strings and the
    // zeros for numbers are all part of the format. The bike id is put into vehicleCustomization
    // even though no rig supplies any preferences.
    EXPECT_EQ(Files::ReadAllText(File("BestReplay_4_T2_1980")).value_or(""),
              R"({"trackId":null,"playerId":null,"vehicleId":null,"division":0,"encodedReplay":"TEXT",)"
              R"("encodedReplay2":null,"encodedReplay3":null,"encodedReplay4":null,"playerFacebook":null,)"
              R"("playerUserId":null,"playerNickname":null,"playerInstagram":null,"playerCountry":null,)"
              R"("playerCity":null,"playerTrophies":0,"playerRank":0,"vehicleCustomization":{"AppliedBike":"1980"},)"
              R"("playerCustomization":{}})");
}

// Own and item preferences end up in one flat map for the rider and one for the bike. The first
// rider_Style, 3, wins over the later 9 and the clash is logged as a warning; the bike's map also
// gains AppliedBike.
TEST_F(BestReplayTest, RecordTakesTheRigCustomizationAndTheUserId) {
    UseNeighbours(std::make_shared<FixedRig>(), std::make_shared<FixedUser>());
    engine::LogCapture log;
    auto saved = best().SaveBestReplay("4", "T2", "1980", 50.0f, "TEXT");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->playerUserId, "4711");
    const std::map<std::string, std::string> rider{{"rider_Boots", "1"}, {"rider_Helmet", "7"}, {"rider_Style", "3"}};
    const std::map<std::string, std::string> bike{{"1980_Style", "2"}, {"AppliedBike", "1980"}};
    EXPECT_EQ(saved->playerCustomization, rider);
    EXPECT_EQ(saved->vehicleCustomization, bike);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "rider_Style came twice"));
    // Reads the record back to show that the merged map survives the trip through JSON.
    auto stored = best().GetBestReplay("4", "T2", "1980");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->playerCustomization, rider);
}

// The ids become part of a file name, so separators of either kind, dot-dot and an empty id must
// be turned down on saving and on reading. The later calls put a bad id in the other two
// positions.
TEST_F(BestReplayTest, IdsThatWouldLeaveTheFolderAreRefused) {
    engine::LogCapture log;
    for (const char* track : {"../../escape", "a/b", "..", "x\\y", ""}) {
        EXPECT_FALSE(best().SaveBestReplay("2", track, "1975", 10.0f, "X").has_value()) << track;
        EXPECT_FALSE(best().GetBestReplay("2", track, "1975").has_value()) << track;
    }
    EXPECT_FALSE(best().SaveBestReplay("2", "T1", "../1975", 10.0f, "X").has_value());
    // The literal is split because \075 would be read as a single octal escape, and the length 5
    // is given because the constructor would otherwise stop at the zero byte and pass the harmless
    // id 19.
    EXPECT_FALSE(best()
                     .SaveBestReplay("2", "T1",
                                     std::string("19\0"
                                                 "75",
                                                 5),
                                     10.0f, "X")
                     .has_value());
    EXPECT_FALSE(best().SaveBestReplay("../2", "T1", "1975", 10.0f, "X").has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "must be a plain file name"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "escape.json"));
    EXPECT_TRUE(Files::ListFiles(Persistent() / "BestReplay").empty());
    // Asking for a time with a refused id gives the same -1 as having no time.
    EXPECT_EQ(best().GetBestTime("2", "a/b", "1975"), -1.0f);
}

// File and time are independent. Once the file is spoiled and then deleted there is no record to
// return, but the 40.0 in the preferences still turns away a run of 45.0.
TEST_F(BestReplayTest, MissingOrUnreadableFileGivesNoRecordWhileTheTimeStillCounts) {
    engine::LogCapture log;
    ASSERT_TRUE(best().SaveBestReplay("2", "T1", "1975", 40.0f, "X").has_value());
    ASSERT_TRUE(Files::WriteAllText(File("BestReplay_2_T1_1975"), "{not json"));
    EXPECT_FALSE(best().GetBestReplay("2", "T1", "1975").has_value());
    ASSERT_TRUE(Files::DeleteFile(File("BestReplay_2_T1_1975")));
    EXPECT_FALSE(best().GetBestReplay("2", "T1", "1975").has_value());
    EXPECT_FALSE(best().SaveBestReplay("2", "T1", "1975", 45.0f, "SLOWER").has_value());
    EXPECT_TRUE(log.Contains("GetBestReplay "));
}

TEST_F(BestReplayTest, BestBikeIsTheSmallestPositiveTimeInListOrder) {
    UseNeighbours(nullptr, nullptr, std::make_shared<FixedBikes>(std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(best().GetBestBikeId("1", "T"), "A");  // nobody has a time
    // A (-1) and C (0) do not count as times. B leads with 55, D beats it with 52.5, and E with
    // the same 52.5 is not strictly faster, so D stays.
    const float times[] = {-1.0f, 55.0f, 0.0f, 52.5f, 52.5f};
    const char* bikes[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) best().SetBestTime("1", "T", bikes[i], times[i]);
    EXPECT_EQ(best().GetBestBikeId("1", "T"), "D");  // the tie keeps the earlier bike

    // With no bikes there is no first id to fall back on, so the choice is empty and the replay
    // lookup built on it is empty too.
    UseNeighbours(nullptr, nullptr, std::make_shared<FixedBikes>(std::vector<std::string>{}));
    EXPECT_FALSE(best().GetBestBikeId("1", "T").has_value());
    EXPECT_FALSE(best().GetBestReplayEver("1", "T").has_value());
}

TEST_F(BestReplayTest, BestReplayEverIsTheFastestBikesRecord) {
    ASSERT_TRUE(best().SaveBestReplay("3", "T", "1985", 41.0f, "SLOW").has_value());
    ASSERT_TRUE(best().SaveBestReplay("3", "T", "2005", 39.5f, "FAST").has_value());
    EXPECT_EQ(best().GetBestBikeId("3", "T"), "2005");  // from the garage's stand-in list
    auto ever = best().GetBestReplayEver("3", "T");
    ASSERT_TRUE(ever.has_value());
    EXPECT_EQ(ever->encodedReplay, "FAST");
    // The bike id inside the record shows that the file read belongs to the bike that was picked,
    // 39.5 against 41.0.
    EXPECT_EQ(ever->vehicleCustomization.at("AppliedBike"), "2005");
}

TEST_F(BestReplayTest, OneInstanceLivesAcrossScenes) {
    BestReplay* first = BestReplay::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BestReplay::Instance(), first);
    // The second copy sits on an object of its own, so its removal can be checked there while the
    // first instance stays untouched.
    engine::GameObject* other = engine::GameObject::Create("other");
    other->AddComponent<BestReplay>();  // a later copy destroys itself at wake
    EXPECT_EQ(BestReplay::Instance(), first);
    EXPECT_EQ(other->GetComponent<BestReplay>(), nullptr);
}

using ReplayNeighboursInTheContainer = test::ReplaysFixture;

TEST_F(ReplayNeighboursInTheContainer, AppliedBikeStandInReadsThePreferenceOrTheGhostTable) {
    const IAppliedBike& bike = *AllServices::Container().Single<IAppliedBike>();
    EXPECT_EQ(bike.GetAppliedPref(false), "1975");
    EXPECT_EQ(bike.GetAppliedPref(true), "1975");
    // The same key gets different values in the two sources, 2010 in the preferences and 1990 in
    // the custom table, so reading the wrong one cannot go unnoticed. Before this both calls gave
    // 1975.
    PrefsHelper::SetString("AppliedBike", "2010");
    PrefsHelper::SetCustom(std::map<std::string, std::string>{{"AppliedBike", "1990"}});
    EXPECT_EQ(bike.GetAppliedPref(false), "2010");
    EXPECT_EQ(bike.GetAppliedPref(true), "1990");
    EXPECT_EQ(AllServices::Container().Single<IBikeCatalog>()->bikesId().front(), "1975");
}

}  // namespace
}  // namespace mx
