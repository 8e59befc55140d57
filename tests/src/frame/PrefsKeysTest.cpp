/*
 * Guards the key texts under which preferences are stored, the functions that build such keys from
 * a name, and the tables of pack sizes. Stored values are found again by the exact text, so a
 * changed spelling would leave the ones already saved unreachable.
 */
#include "src/frame/PrefsKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace mx {
namespace {

// A sample of the stored key texts, chosen where a typo would be easiest to "fix" by mistake.
TEST(PrefsKeys, StoredKeyTextsStayAsWritten) {
    const std::pair<const char*, const char*> table[] = {
        {PrefsKeys::NeedAddFirstCoinsAfterLogin, "NeedAddFistCoinsAfterLogin"},
        {PrefsKeys::LoggedInKey, "LogedInToFB"},
        {PrefsKeys::JerseyNo, "Jersey No."},
        {PrefsKeys::FlipInput, "prefs01FlipInput"},
        {PrefsKeys::FmxMxMode, "FMXMXMode"},
        {PrefsKeys::BestScoreMX, "BestScore_CoreMX"},
        {PrefsKeys::NicknameKey, "newNickname"},
        {PrefsKeys::InstNicknameKey, "instNickname"},
        {PrefsKeys::MetersDrove, "Stat_MetersDrove"},
        {PrefsKeys::TransactionsPrefix, "Transactions_"},
        {PrefsKeys::BestTricksCountPrefix, "_BestTricksCount"},
        {PrefsKeys::DefaultBike, "1975"},
        {PrefsKeys::RiderId, "rider"},
        {PrefsKeys::RatingPopupShowed, "RatingPopupShowed"},
    };
    // Compares the characters, not the pointers.
    for (const auto& [constant, text] : table) EXPECT_STREQ(constant, text);
}

TEST(PrefsKeys, KeyBuilders) {
    EXPECT_EQ(PrefsKeys::Currency("Gems"), "Gems_Coin");
    EXPECT_EQ(PrefsKeys::GetTrickBought("Superman"), "Superman_Bought");
    // Tricks and tiers share one suffix, so a trick and a tier of the same name would share one
    // key.
    EXPECT_EQ(PrefsKeys::GetTrickBought("Superman"), PrefsKeys::GetTierBought("Superman"));
    EXPECT_EQ(PrefsKeys::GetMxFmxBikeDetails("1975"), "1975_MxFmxDetails");
    EXPECT_EQ(PrefsKeys::BestScoreByCore("CoreMX"), "BestScore_CoreMX");
    // An unknown core gives no key at all, so callers have to handle the empty optional.
    EXPECT_FALSE(PrefsKeys::BestScoreByCore("CoreSX").has_value());
    EXPECT_FALSE(PrefsKeys::BestScoreByCore("").has_value());
}

TEST(PrefsKeys, PackTables) {
    // The index starts at 0, and the first and last entries are pinned here.
    EXPECT_EQ(PrefsKeys::GetCoinPack(0), 200);
    EXPECT_EQ(PrefsKeys::GetCoinPack(9), 2000000);
    EXPECT_EQ(PrefsKeys::GetGemPack(9), 20000);
    EXPECT_EQ(PrefsKeys::GetFuelPack(1), 100);
    EXPECT_EQ(PrefsKeys::GetEnergyPack(0), 50);
    EXPECT_EQ(PrefsKeys::GetFuelCapacityPack(3), 240);
    // The counts give the upper bound for the index: 4 entries end at 3, and 3 entries end at 2.
    EXPECT_EQ(PrefsKeys::FuelCapacityPackCount(), 4);
    EXPECT_EQ(PrefsKeys::EnergyCapacityPackCount(), 3);
    EXPECT_EQ(PrefsKeys::GetEnergyCapacityPack(2), 110);
    // Out of the table: no crash, no read past the end.
    EXPECT_EQ(PrefsKeys::GetCoinPack(10), 0);
    // Below the table the result is 0, the same as past its end.
    EXPECT_EQ(PrefsKeys::GetEnergyCapacityPack(-1), 0);
}

}  // namespace
}  // namespace mx
