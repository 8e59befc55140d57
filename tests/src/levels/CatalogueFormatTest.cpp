// The levels catalogue records: reading in any letter case with nulls and missing keys, the level
// defaults, the local copy's written form, copies and the merge.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/json/JsonText.h"
#include "src/levels/MenuLevelsDTO.h"

namespace mx {
namespace {

// A failed read is reported with its text, and the test carries on with an empty catalogue instead
// of touching an empty optional.
MenuLevelsDTO Read(const std::string& text) {
    auto catalogue = MenuLevelsDTO::FromJson(text);
    EXPECT_TRUE(catalogue.has_value()) << text;
    return catalogue.value_or(MenuLevelsDTO{});
}

// Wraps one level in the smallest catalogue that can hold it, so level rules are tested through
// the real reading path. The size checks are EXPECT because ASSERT needs a function returning
// void; at(0) then throws on an empty list instead of reading past it. The level is returned by
// value, as the catalogue ends with this call.
GameLevel ReadLevel(const std::string& levelJson) {
    auto catalogue = Read(R"({"Multiplayer": {"Divisions": [{"Levels": [)" + levelJson + "]}]}}");
    EXPECT_EQ(catalogue.Multiplayer.Divisions.size(), 1u);
    EXPECT_EQ(catalogue.Multiplayer.Divisions.at(0).Levels.size(), 1u);
    return catalogue.Multiplayer.Divisions.at(0).Levels.at(0);
}

// One text mixes upper, lower and mixed case keys with nulls, absent keys and an unknown key, so a
// single read shows that none of them stops the others from being read.
TEST(CatalogueFormat, KeysInAnyLetterCaseNullsAndMissingKeys) {
    const auto catalogue = Read(R"({
      "disciplines": [{"ID": 0, "name": "MX", "HINT": "h"}, {"name": "FMX"}],
      "DIVISIONS": [{"number": 2, "entryfee": 50, "PRIZECOINSFACTOR": 3, "practicecostcategory": 1}],
      "multiplayer": {"PASSWORD": null, "divisions": [
        {"id": 7, "NUMBER": 2, "skyboxbundle": "sky", "additionalbundles": null,
         "LEVELS": [{"bundlename": "t1", "BACKGROUNDBUNDLE": "bg", "name": "L", "LAPS": 3, "discipline": 1,
                     "maxreplaylength": 300, "onlypracticeaccess": 1, "unknown": [1, 2]}],
         "suddendeathlevel": {"BUNDLENAME": "sd"}},
        {"Id": 8, "Levels": null, "SuddenDeathLevel": null}]},
      "special": null
    })");
    ASSERT_EQ(catalogue.Disciplines.size(), 2u);
    EXPECT_EQ(catalogue.Disciplines[0].Name, "MX");
    EXPECT_EQ(catalogue.Disciplines[0].Hint, "h");
    // The second discipline has no id in the text and falls back to 0, the same id as the first;
    // reading does not make ids unique.
    EXPECT_EQ(catalogue.Disciplines[1].Id, 0);
    ASSERT_EQ(catalogue.Divisions.size(), 1u);
    EXPECT_EQ(catalogue.Divisions[0].Number, 2);
    // The prize is computed from two read fields, 50 * 3 = 150, and is not a key of its own.
    EXPECT_EQ(catalogue.Divisions[0].PrizzeCoins(), 150);
    EXPECT_TRUE(catalogue.Divisions[0].IsPracticePricedInGems());
    EXPECT_EQ(catalogue.Divisions[0].TropheyWin, 0);

    // A null password reads as no value, which stays distinct from a password that is present but
    // blank.
    EXPECT_FALSE(catalogue.Multiplayer.Password.has_value());
    ASSERT_EQ(catalogue.Multiplayer.Divisions.size(), 2u);
    const DivisionDTO& seven = catalogue.Multiplayer.Divisions[0];
    EXPECT_EQ(seven.Id, 7);
    EXPECT_EQ(seven.Number, 2);
    EXPECT_EQ(seven.SkyboxBundle, "sky");
    EXPECT_TRUE(seven.AdditionalBundles.empty());
    ASSERT_EQ(seven.Levels.size(), 1u);
    // Compares the whole level at once, so a value landing in the wrong field fails here. The
    // unknown key with its array leaves no trace.
    EXPECT_EQ(seven.Levels[0], GameLevel("t1", "bg", "L", 3, 1, 300, 1));
    ASSERT_TRUE(seven.SuddenDeathLevel.has_value());
    EXPECT_EQ(seven.SuddenDeathLevel->BundleName, "sd");
    // The sudden death level gives no replay length and gets 420, the same default as an ordinary
    // level.
    EXPECT_EQ(seven.SuddenDeathLevel->MaxReplayLength, 420);

    const DivisionDTO& eight = catalogue.Multiplayer.Divisions[1];
    EXPECT_TRUE(eight.Levels.empty());
    EXPECT_FALSE(eight.SuddenDeathLevel.has_value());
    // The whole special section is null, yet Vesk can still be reached and is simply empty, so
    // callers need no null check on the way down.
    EXPECT_TRUE(catalogue.Special.Vesk.Divisions.empty());
    EXPECT_FALSE(catalogue.Special.Vesk.Password.has_value());
}

TEST(CatalogueFormat, EmptyObjectIsTheEmptyCatalogue) {
    const auto catalogue = Read("{}");
    EXPECT_TRUE(catalogue.Disciplines.empty());
    EXPECT_TRUE(catalogue.Divisions.empty());
    EXPECT_TRUE(catalogue.Multiplayer.Divisions.empty());
    EXPECT_TRUE(catalogue.Special.Vesk.Divisions.empty());
}

// A replay length is kept when it is positive, as 300 is; zero, negative, null and missing all
// become 420. The practice flag holds for exactly 1, so a value of 2 does not count as set.
TEST(CatalogueFormat, LevelDefaultsAndPracticeFlag) {
    struct Case {
        const char* json;
        int maxReplayLength;
        bool practiceOnly;
    };
    const Case cases[] = {
        {R"({"MaxReplayLength": 0})", 420, false},
        {R"({"MaxReplayLength": -5})", 420, false},
        {R"({})", 420, false},
        {R"({"MaxReplayLength": null})", 420, false},
        {R"({"MaxReplayLength": 300, "OnlyPracticeAccess": 1})", 300, true},
        {R"({"OnlyPracticeAccess": 2})", 420, false},
    };
    for (const Case& c : cases) {
        const GameLevel level = ReadLevel(c.json);
        EXPECT_EQ(level.MaxReplayLength, c.maxReplayLength) << c.json;
        EXPECT_EQ(level.IsOnlyPracticeAccess(), c.practiceOnly) << c.json;
    }
}

TEST(CatalogueFormat, WrittenLocalCopyReadsBackTheSame) {
    const auto catalogue = Read(R"({
      "Disciplines": [{"Id": 0, "Name": "MX"}],
      "Divisions": [{"Number": 1, "EntryFee": 50, "PrizeCoinsFactor": 3}],
      "Multiplayer": {"Divisions": [{"Id": 3, "Number": 1, "AdditionalBundles": ["bg_a"],
        "Levels": [{"BundleName": "t1", "Name": "A", "OnlyPracticeAccess": 1}], "SuddenDeathLevel": null}]},
      "Special": {"Vesk": {"Password": "pw", "Divisions": []}}
    })");
    const std::string text = MenuLevelsDTO::ToJson(catalogue);
    const auto json = engine::json::JsonText::Parse(text);
    ASSERT_TRUE(json.has_value());
    // The computed prize stays out of the written copy, whereas the computed practice flag is
    // written as a boolean beside the level's own fields.
    EXPECT_FALSE((*json)["Divisions"][0].contains("PrizzeCoins"));
    const auto& division = (*json)["Multiplayer"]["Divisions"][0];
    // An absent sudden death level is written as an explicit null, not left out, and reads back as
    // no value.
    EXPECT_TRUE(division["SuddenDeathLevel"].is_null());
    EXPECT_EQ(division["Levels"][0]["IsOnlyPracticeAccess"], true);

    const auto back = Read(text);
    // Writing the catalogue that was read back must give the same text, which covers all written
    // fields at once. A field that the writer dropped both times would slip through, hence the
    // separate checks on the values themselves.
    EXPECT_EQ(MenuLevelsDTO::ToJson(back), text);
    EXPECT_FALSE(back.Multiplayer.Divisions[0].SuddenDeathLevel.has_value());
    EXPECT_EQ(back.Special.Vesk.Password, "pw");
}

TEST(CatalogueFormat, SyncReplacesEverythingAndSharesNothing) {
    // The local side starts with more disciplines than the server and with another division id.
    // One discipline and id 2 afterwards mean that the lists were replaced, neither appended to
    // nor merged by position.
    MenuLevelsDTO local = Read(R"({"Disciplines": [{"Name": "old"}, {"Name": "older"}],
                                  "Multiplayer": {"Divisions": [{"Id": 1}]}})");
    MenuLevelsDTO server = Read(R"({"Disciplines": [{"Name": "MX"}],
      "Multiplayer": {"Divisions": [{"Id": 2, "AdditionalBundles": ["a"], "Levels": [{"Name": "L"}],
                                     "SuddenDeathLevel": {"Name": "SD"}}]},
      "Special": {"Vesk": {"Password": "pw"}}})");
    local.Sync(server);
    ASSERT_EQ(local.Disciplines.size(), 1u);
    EXPECT_EQ(local.Disciplines[0].Name, "MX");
    ASSERT_EQ(local.Multiplayer.Divisions.size(), 1u);
    EXPECT_EQ(local.Multiplayer.Divisions[0].Id, 2);
    EXPECT_EQ(local.Special.Vesk.Password, "pw");

    // Changes the server's copy at each depth: list entries, a nested list, the optional level and
    // the password. Had Sync shared any of these, the change would show up in local below.
    server.Disciplines[0].Name = "changed";
    server.Multiplayer.Divisions[0].AdditionalBundles.push_back("b");
    server.Multiplayer.Divisions[0].Levels[0].Name = "changed";
    server.Multiplayer.Divisions[0].SuddenDeathLevel->Name = "changed";
    server.Special.Vesk.Password = "changed";
    EXPECT_EQ(local.Disciplines[0].Name, "MX");
    EXPECT_EQ(local.Multiplayer.Divisions[0].AdditionalBundles.size(), 1u);
    EXPECT_EQ(local.Multiplayer.Divisions[0].Levels[0].Name, "L");
    EXPECT_EQ(local.Multiplayer.Divisions[0].SuddenDeathLevel->Name, "SD");
    EXPECT_EQ(local.Special.Vesk.Password, "pw");
}

TEST(CatalogueFormat, DisciplineFilters) {
    const auto catalogue = Read(R"({"Multiplayer": {"Divisions": [
      {"Id": 1, "Levels": [{"Name": "F", "Discipline": 1}], "SuddenDeathLevel": {"Name": "SD"}},
      {"Id": 2, "Levels": [{"Name": "M1", "Discipline": 0}, {"Name": "F2", "Discipline": 1}, {"Name": "M2"}]}]}})");
    // Division 1 has no level of discipline 0, but its sudden death level names no discipline and
    // so defaults to 0. It is still left out, which shows that the sudden death level does not
    // count towards the filter.
    const auto mx = catalogue.Multiplayer.GetDivisionsContainingDiscepline(0);
    ASSERT_EQ(mx.size(), 1u);
    EXPECT_EQ(mx[0].Id, 2);
    EXPECT_EQ(catalogue.Multiplayer.GetDivisionsContainingDiscepline(1).size(), 2u);

    // Filtering a division narrows its level list and keeps the rest, so the result can have no
    // levels and still carry its id and sudden death level.
    const DivisionDTO fmxOnlyAsMx = catalogue.Multiplayer.Divisions[0].LevelsByDiscipline(0);
    EXPECT_TRUE(fmxOnlyAsMx.Levels.empty());
    ASSERT_TRUE(fmxOnlyAsMx.SuddenDeathLevel.has_value());
    EXPECT_EQ(fmxOnlyAsMx.SuddenDeathLevel->Name, "SD");
    EXPECT_EQ(fmxOnlyAsMx.Id, 1);

    // The matches come back in their original order. M2 gives no discipline and is included
    // through the default of 0.
    const auto mxLevels = catalogue.Multiplayer.Divisions[1].GetLevelsByDiscepline(0);
    ASSERT_EQ(mxLevels.size(), 2u);
    EXPECT_EQ(mxLevels[0].Name, "M1");
    EXPECT_EQ(mxLevels[1].Name, "M2");
}

TEST(CatalogueFormat, BadTextGivesNoCatalogue) {
    // The capture has to exist before the read, since the message is logged during it.
    engine::LogCapture log;
    EXPECT_FALSE(MenuLevelsDTO::FromJson("not json").has_value());
    EXPECT_TRUE(log.Contains("Error catched!!!!!!!!!! "));
    // Valid JSON is not enough: the root must be an object, so an array gives no catalogue either.
    EXPECT_FALSE(MenuLevelsDTO::FromJson("[1, 2]").has_value());
    EXPECT_FALSE(MenuLevelsDTO::FromJson("").has_value());
}

// A wrong type costs just the value concerned: Id and Laps fall back to 0, while Number and
// MaxReplayLength in the same objects are read as usual. The read succeeds, and a warning is the
// sign that something was skipped.
TEST(CatalogueFormat, WrongTypedValuesKeepTheirDefaultsAndTheRestIsRead) {
    engine::LogCapture log;
    const auto catalogue = MenuLevelsDTO::FromJson(R"({"Disciplines": [{"Name": "MX"}],
      "Multiplayer": {"Divisions": [{"Id": "seven", "Number": 2,
        "Levels": [{"Name": "L", "Laps": "many", "MaxReplayLength": 300}]}]}})");
    ASSERT_TRUE(catalogue.has_value());
    const DivisionDTO& division = catalogue->Multiplayer.Divisions.at(0);
    EXPECT_EQ(division.Id, 0);
    EXPECT_EQ(division.Number, 2);
    ASSERT_EQ(division.Levels.size(), 1u);
    EXPECT_EQ(division.Levels[0].Laps, 0);
    EXPECT_EQ(division.Levels[0].MaxReplayLength, 300);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "wrong-typed"));
}

TEST(CatalogueFormat, ContentFileHoldsTheCatalogueUnderItsKey) {
    // The key is found in lower case here too, and its neighbours in the content file are ignored.
    const auto catalogue =
        MenuLevelsDTO::FromContentJson(R"({"SceneBundles": {}, "menulevelsdto": {"Disciplines": [{"Name": "MX"}]}})");
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(catalogue->Disciplines.at(0).Name, "MX");

    engine::LogCapture log;
    // A missing key, a null under the key and a root that is no object all give no catalogue. This
    // differs from an empty object passed to FromJson, which is a valid catalogue with nothing in
    // it.
    EXPECT_FALSE(MenuLevelsDTO::FromContentJson(R"({"SceneBundles": {}})").has_value());
    EXPECT_FALSE(MenuLevelsDTO::FromContentJson(R"({"MenuLevelsDTO": null})").has_value());
    EXPECT_FALSE(MenuLevelsDTO::FromContentJson("[]").has_value());
}

}  // namespace
}  // namespace mx
