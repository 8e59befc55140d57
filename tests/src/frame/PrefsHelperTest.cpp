/*
 * Exercises the preference helper against a store that starts empty for each test. Reads have two
 * sources: the player's own store, and an override table of texts that SetCustom installs and a
 * true flag selects. The two are kept apart in both directions, so a flagged read does not look in
 * the store and a write does not reach the table. The fixture clears the table before and after a
 * test, since it would otherwise carry over.
 */
#include "src/frame/PrefsHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "src/frame/PrefsKeys.h"
#include "tests/src/frame/FramePrefsFixture.h"

namespace mx {
namespace {

class PrefsHelperTest : public FramePrefsFixture {};

TEST_F(PrefsHelperTest, DefaultsForMissingKeys) {
    EXPECT_EQ(PrefsHelper::GetInt("missing", 5), 5);
    EXPECT_EQ(PrefsHelper::GetInt("missing"), 0);
    EXPECT_EQ(PrefsHelper::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PrefsHelper::GetFloat("missing", 7), 7.0f);  // an int literal picks the default, not the flag
    EXPECT_EQ(PrefsHelper::GetString("missing"), "");
    EXPECT_EQ(PrefsHelper::GetString("missing", "dflt"), "dflt");  // a text literal is never read as a flag
    EXPECT_FALSE(PrefsHelper::HasKey("missing"));
}

TEST_F(PrefsHelperTest, WritesReadsDeletesAndWrongTypes) {
    PrefsHelper::SetInt(PrefsKeys::GamesWon, 3);
    PrefsHelper::SetFloat(PrefsKeys::MaxSpeed, 88.5f);
    PrefsHelper::SetString(PrefsKeys::NicknameKey, "Guest42");
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::GamesWon), 3);
    EXPECT_EQ(PrefsHelper::GetFloat(PrefsKeys::MaxSpeed), 88.5f);
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::NicknameKey), "Guest42");
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::NicknameKey, -1), -1);  // stored as text: the default
    EXPECT_TRUE(PrefsHelper::HasAllKey({PrefsKeys::GamesWon, PrefsKeys::MaxSpeed}));
    EXPECT_FALSE(PrefsHelper::HasAllKey({PrefsKeys::GamesWon, "nope", PrefsKeys::MaxSpeed}));
    // An empty list has no key that could be missing, so the answer is true.
    EXPECT_TRUE(PrefsHelper::HasAllKey(std::span<const std::string>()));
    PrefsHelper::DeleteKey(PrefsKeys::GamesWon);
    // Deleting an absent key does nothing.
    PrefsHelper::DeleteKey("never-there");
    EXPECT_FALSE(PrefsHelper::HasKey(PrefsKeys::GamesWon));
}

// PlusInt stores the sum and returns it: 0 + 3 = 3, then 3 - 5 = -2. Past the largest int it wraps
// to the smallest.
TEST_F(PrefsHelperTest, PlusIntStartsFromZeroAndWraps) {
    EXPECT_EQ(PrefsHelper::PlusInt("Stat_Rating", 3), 3);
    EXPECT_EQ(PrefsHelper::GetInt("Stat_Rating"), 3);
    EXPECT_EQ(PrefsHelper::PlusInt("Stat_Rating", -5), -2);
    PrefsHelper::SetInt("big", 2147483647);
    EXPECT_EQ(PrefsHelper::PlusInt("big", 1), -2147483647 - 1);
}

TEST_F(PrefsHelperTest, OverrideTableAnswersOnlyFlaggedReads) {
    PrefsHelper::SetInt("only_store", 1);
    // The values are texts and are parsed when read, by the type asked for: "1,5" as a float is
    // 1.5 and "1,000" as an int is 1000.
    std::unordered_map<std::string, std::string> ghost{
        {"comma", "1,5"}, {"junk", "abc"}, {"int", "1,000"}, {"text", "Red"}, {"only_table", "4"}};
    PrefsHelper::SetCustom(ghost);
    ghost["comma"] = "9";  // a later change to the argument stays out of the table

    EXPECT_FLOAT_EQ(PrefsHelper::GetFloat("comma", 7.0f, true), 1.5f);
    EXPECT_EQ(PrefsHelper::GetFloat("junk", 7.0f, true), 0.0f);  // unreadable: the parser's 0
    // The default stands in for a missing key, not for an unreadable text as in the line before.
    EXPECT_EQ(PrefsHelper::GetFloat("absent", 7.0f, true), 7.0f);
    EXPECT_EQ(PrefsHelper::GetInt("int", true), 1000);
    EXPECT_EQ(PrefsHelper::GetString("text", true), "Red");
    EXPECT_EQ(PrefsHelper::GetString("absent", "none", true), "none");

    // The key exists in the store, but a flagged question is answered from the table alone.
    EXPECT_FALSE(PrefsHelper::HasKey("only_store", true));
    EXPECT_TRUE(PrefsHelper::HasKey("only_store", false));
    EXPECT_TRUE(PrefsHelper::HasKey("only_table", true));
    EXPECT_FALSE(PrefsHelper::HasKey("only_table"));
    EXPECT_TRUE(PrefsHelper::HasAllKey(true, {"text", "int"}));

    // The player's own writes never reach the ghost's table.
    PrefsHelper::SetString("text", "Blue");
    EXPECT_EQ(PrefsHelper::GetString("text", true), "Red");
    EXPECT_EQ(PrefsHelper::GetString("text"), "Blue");

    PrefsHelper::ClearCustom();
    // With the table gone, flagged reads give their defaults. They do not fall back to the store,
    // which still holds "Blue" for the second key.
    EXPECT_EQ(PrefsHelper::GetInt("only_table", 9, true), 9);
    EXPECT_EQ(PrefsHelper::GetString("text", true), "");
}

}  // namespace
}  // namespace mx
