#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/currency/TrophiesCurrency.h"
#include "src/frame/PrefsHelper.h"
#include "tests/support/CurrencyFixture.h"

namespace mx::test {
namespace {

// No token: every upload of these tests is dropped by the client, so only local behaviour shows.
class CurrencyControllerTest : public CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        ProfileServerCommands::Instance()->SetToken(std::nullopt);
    }
};

TEST_F(CurrencyControllerTest, WakeLoadsQuietlyAndStartPaintsTheViews) {
    PrefsHelper::SetInt("Coins_Coin", 250);
    PrefsHelper::SetInt("Fuel_Coin", 40);
    PrefsHelper::SetString("TrophiesMX_Coin", "[0,2]");
    PrefsHelper::SetInt("TrophiesMX0_Coin", 12);
    PrefsHelper::SetInt("TrophiesMX2_Coin", 5);

    auto* host = engine::GameObject::Create("Currencies");
    auto* currencies = host->AddComponent<CurrencyController>();
    ASSERT_EQ(CurrencyController::Instance(), currencies);
    EXPECT_TRUE(currencies->IsInitialize());
    EXPECT_EQ(currencies->Coins.Value(), 250);
    EXPECT_EQ(currencies->Fuel.MaxValue(), CurrencyController::DefaultStartedCapacity);
    EXPECT_EQ(currencies->TrophiesMX.Count(), 2);
    EXPECT_EQ(currencies->GetTrophiesSum(), 17);
    // Loading raised nothing the refill bookkeeping listens to.
    EXPECT_TRUE(refill_->fuel.empty());

    std::vector<std::string> coins;
    std::vector<std::string> totals;
    currencies->Coins.OnValueChange.Add([&](const std::string& v) { coins.push_back(v); });
    currencies->SumTrophiesValuesChanged.Add([&](const std::string& v) { totals.push_back(v); });
    runtime_->Step();
    EXPECT_EQ(coins, std::vector<std::string>{"250"});
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.back(), "17");
    EXPECT_EQ(refill_->fuel, std::vector<std::string>{"40"});

    currencies->Fuel.Decrease(15);
    EXPECT_EQ(refill_->fuel.back(), "25");
    EXPECT_EQ(popup_->shows, 0);
    EXPECT_FALSE(currencies->Fuel.Decrease(30));
    EXPECT_EQ(popup_->shows, 1);

    currencies->TrophiesMX.Get(2).Increase(3);
    EXPECT_EQ(totals.back(), "20");

    engine::Object::DestroyImmediate(host);
    EXPECT_EQ(CurrencyController::Instance(), nullptr);
}

TEST_F(CurrencyControllerTest, LookupsByTypeAndDiscipline) {
    CurrencyController* currencies = MakeController();
    EXPECT_EQ(&currencies->GetCurrencyByType(CurrencyType::Gems), &currencies->Gems);
    EXPECT_EQ(&currencies->GetCurrencyByType(CurrencyType::Fuel), &currencies->Fuel);
    EXPECT_EQ(&currencies->GetCurrencyByType(CurrencyType::Energy), &currencies->Energy);
    EXPECT_EQ(&currencies->GetCurrencyByType(static_cast<CurrencyType>(9)), &currencies->Coins);
    EXPECT_EQ(&currencies->GetTrophiesByType(LevelDisciplineMode::FMX), &currencies->TrophiesFMX);
    EXPECT_EQ(&currencies->GetTrophiesByType(LevelDisciplineMode::SX), &currencies->TrophiesSX);
    EXPECT_EQ(&currencies->GetTrophiesByType(LevelDisciplineMode::SS), &currencies->TrophiesMX);
}

TEST_F(CurrencyControllerTest, TrophySetRegistersDivisionsOnFirstUse) {
    TrophiesCurrency set("TrophiesMX", LevelDisciplineMode::MX, false);
    set.Initialize();
    std::vector<std::string> sums;
    std::vector<std::pair<int, std::string>> children;
    set.OnValueChange.Add([&](const std::string& v) { sums.push_back(v); });
    set.OnChildValueChange.Add([&](int key, const std::string& v) { children.emplace_back(key, v); });

    PrefsHelper::SetInt("TrophiesMX3_Coin", 4);
    Currency& division = set.Get(3);
    EXPECT_EQ(division.Name(), "TrophiesMX3");
    EXPECT_EQ(division.Value(), 4);
    EXPECT_EQ(PrefsHelper::GetString("TrophiesMX_Coin"), "[3]");
    division.IncreaseWithoutServerUpdate(2);
    EXPECT_EQ(sums, std::vector<std::string>{"6"});
    EXPECT_EQ(children, (std::vector<std::pair<int, std::string>>{{3, "6"}}));

    // A key already registered keeps its first account.
    set.Add(3, std::make_unique<Currency>("Other", false, nullptr, nullptr, 0));
    EXPECT_EQ(&set.Get(3), &division);
}

TEST_F(CurrencyControllerTest, TrophySyncReplacesTheDiscipline) {
    TrophiesCurrency set("TrophiesMX", LevelDisciplineMode::MX, false);
    set.Initialize();
    for (int key : {0, 1, 2}) set.Get(key).IncreaseWithoutServerUpdate(5);

    bool changed = false;
    set.SyncValue(changed, {{0, 0, 7}, {1, 0, 5}, {4, 1, 9}});
    EXPECT_TRUE(changed);
    EXPECT_EQ(set.Get(0).Value(), 7);
    EXPECT_EQ(set.Get(1).Value(), 5);
    EXPECT_EQ(set.Get(2).Value(), 0);
    EXPECT_EQ(set.Count(), 3);

    // Entries of another discipline only: every division becomes 0, which is no difference.
    changed = false;
    set.SyncValue(changed, {{0, 2, 30}});
    EXPECT_FALSE(changed);
    EXPECT_EQ(set.GetSum(), 0);
}

}  // namespace
}  // namespace mx::test
