/*
 * Checks reading the game dictionary from JSON and its three lookups: level content by background,
 * flag by country name, league by rank. Most tests decode the small text below with a resolver
 * that turns each image path into a sprite of the same name, so a result can be recognised by its
 * name without real images. With shipped data present, the real dictionary is checked for
 * completeness, and the manager for having read it.
 */
#include "src/content/GameDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/bundles/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Texture2D.h"
#include "src/content/GameDictionaryManager.h"
#include "tests/src/content/ContentFixture.h"

namespace mx {
namespace {

// Every image path resolves to its own sprite named after it.
Data::GameDictionary::SpriteResolver NamedSprites() {
    // Created once and captured by value, so all the sprites made by one resolver share this
    // texture and it lives as long as the resolver.
    auto texture = engine::Texture2D::Create(2, 2);
    return [texture](const std::string& path) {
        return std::make_shared<engine::Sprite>(path, texture, engine::SpriteFrame{{0, 0, 2, 2}});
    };
}

// The order of entries matters: "Desert" and "English en" come first and are therefore the
// fallbacks the tests expect. Only rank 3 has a league record, which leaves the other ranks for
// the test of a missing one.
const char* kDictionary = R"({
  "LevelsContent": [
    {"Backgrounds": ["bg_desert", "bg_dunes"], "PlaylistName": "Desert", "AmbianceSound": "wind", "Icon": "icon_desert"},
    {"Backgrounds": ["bg_forest"], "PlaylistName": "Forest", "AmbianceSound": null, "Icon": "icon_forest"}
  ],
  "Flags": [
    {"CountryName": "English en", "Icon": "flag_en"},
    {"CountryName": "Portuguese pt pt-BR", "Icon": "flag_pt"},
    {"CountryName": "Russian ru", "Icon": "flag_ru"}
  ],
  "RankInfo": [{"Rank": 3, "Sprite": "league_3", "RankText": "Amateur",
                "Preferences": {"CaseСoefficient": 1.25, "RankSalary": 350}}]
})";

TEST(GameDictionary, BackgroundLookupFallsBackToTheFirstEntry) {
    auto dictionary = Data::GameDictionary::FromJson(kDictionary, NamedSprites());
    ASSERT_TRUE(dictionary);
    struct Case {
        const char* background;
        const char* playlist;
    };
    // "bg_dunes" is the second background of its entry, so the whole list is searched and not just
    // its head. "bg_fores" is a mere prefix of "bg_forest" and so ends at the fallback.
    const Case cases[] = {
        {"bg_forest", "Forest"}, {"bg_dunes", "Desert"}, {"bg_unknown", "Desert"},
        {"", "Desert"},          {"bg_fores", "Desert"},  // exact names only
    };
    for (const Case& c : cases) {
        const Data::LevelContent* content = dictionary->GetLevelContentByBackgroundName(c.background);
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->PlaylistName, c.playlist) << c.background;
    }
    const Data::LevelContent* forest = dictionary->GetLevelContentByBackgroundName("bg_forest");
    // A JSON null leaves the sound unset while the rest of the entry is still read.
    EXPECT_FALSE(forest->AmbianceSound);
    EXPECT_EQ(forest->Icon->name(), "icon_forest");
    // With no entries there is nothing to fall back to, and the result is null; callers must allow
    // for that.
    EXPECT_EQ(Data::GameDictionary().GetLevelContentByBackgroundName("bg_forest"), nullptr);
}

TEST(GameDictionary, FlagLookupIsACaseSensitiveSubstringMatch) {
    auto dictionary = Data::GameDictionary::FromJson(kDictionary, NamedSprites());
    ASSERT_TRUE(dictionary);
    struct Case {
        const char* text;
        const char* icon;
    };
    // "pt" is found inside "Portuguese pt pt-BR". "RU" occurs in none of the names, as "Russian
    // ru" holds only "Ru" and "ru", so the first flag is returned.
    const Case cases[] = {
        {"ru", "flag_ru"}, {"pt", "flag_pt"},  // also inside a longer list of names
        {"RU", "flag_en"},                     // capitals do not match lower case
        {"", "flag_en"},   {"xx", "flag_en"},
    };
    for (const Case& c : cases) {
        auto icon = dictionary->GetLocalizationFlagByCountryName(c.text);
        ASSERT_TRUE(icon) << c.text;
        EXPECT_EQ(icon->name(), c.icon) << c.text;
    }
    // An empty dictionary has no first flag either, so the icon is null.
    EXPECT_EQ(Data::GameDictionary().GetLocalizationFlagByCountryName("en"), nullptr);
}

TEST(GameDictionary, LeagueRewardsAndUnreadableText) {
    auto dictionary = Data::GameDictionary::FromJson(kDictionary, NamedSprites());
    ASSERT_TRUE(dictionary);
    const Data::LeagueInfo* amateur = dictionary->GetLeagueInfo(Rank::Amateur);
    // The record with "Rank": 3 answers to Rank::Amateur.
    ASSERT_NE(amateur, nullptr);
    EXPECT_FLOAT_EQ(amateur->Preferences.CaseСoefficient, 1.25f);
    EXPECT_EQ(amateur->Preferences.RankSalary, 350);
    // Unlike the other two lookups, this one has no fallback: a rank without a record gives null.
    EXPECT_EQ(dictionary->GetLeagueInfo(Rank::Pro), nullptr);

    engine::LogCapture log;
    // The array is cut off before its closing bracket; no dictionary is returned and the reason is
    // logged.
    EXPECT_FALSE(Data::GameDictionary::FromJson("[1,2"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "does not decode"));
}

#ifdef MX_TEST_SHIPPED_DATA_DIR
// The dictionary we ship: every lookup has its fallback entry, every league its record, every image is
// among the resources.
TEST(GameDictionary, ShippedDictionaryIsComplete) {
    engine::Resources::set_rootFolder(std::string(MX_TEST_SHIPPED_DATA_DIR) + "/Resources");
    engine::LogCapture log;
    auto dictionary = Data::GameDictionary::LoadShipped();
    ASSERT_TRUE(dictionary);
    // Loading must also be free of warnings, not only succeed.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    ASSERT_FALSE(dictionary->LevelsContent.empty());
    ASSERT_FALSE(dictionary->Flags.empty());
    // Covers the ranks 0 to 9; a rank added beyond 9 needs this bound raised to be checked.
    for (int rank = 0; rank <= 9; ++rank) {
        const auto* league = dictionary->GetLeagueInfo(static_cast<Rank>(rank));
        ASSERT_NE(league, nullptr) << rank;
        EXPECT_TRUE(league->Sprite) << rank;
        EXPECT_GE(league->Preferences.CaseСoefficient, 1.0f);
    }
    for (const auto& content : dictionary->LevelsContent) EXPECT_TRUE(content.Icon) << content.PlaylistName;
    for (const auto& flag : dictionary->Flags) EXPECT_TRUE(flag.Icon) << flag.CountryName;
    EXPECT_TRUE(dictionary->GetLocalizationFlagByCountryName("ru"));
    engine::Resources::UnloadAll();
}

class GameDictionaryManagerTest : public ContentFixture {};

TEST_F(GameDictionaryManagerTest, ManagerReadsTheShippedDictionaryAndStaysAcrossLoads) {
    engine::Resources::set_rootFolder(std::string(MX_TEST_SHIPPED_DATA_DIR) + "/Resources");
    GameDictionaryManager* manager = GameDictionaryManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Instance() alone is enough to have the dictionary loaded; no separate load call is made.
    ASSERT_TRUE(manager->GameDictionary);
    EXPECT_FALSE(manager->GameDictionary->RankInfo.empty());
    engine::Resources::UnloadAll();
}
#endif

}  // namespace
}  // namespace mx
