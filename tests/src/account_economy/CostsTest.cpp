/*
 * Checks what races and tricks cost and how bought items are loaded from catalogue text. The cost
 * tests feed JSON to the fixture's tuning holder and then ask the static cost functions, which
 * read it through the registered tuning service. The loading test sets ownership flags in the
 * preference store first, since these are consulted while the items are built.
 */
#include <gtest/gtest.h>

#include "src/account/economy/BoughtCommands.h"
#include "engine/core/LogCapture.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "tests/src/account_economy/EconomyFixture.h"

namespace mx {
namespace {

using D = LevelDisciplineMode;

class CostsTest : public EconomyFixture {};

TEST_F(CostsTest, RaceFuelCostTable) {
    // Keys left out fall back on defaults: FMX in single player costs 25, and MX practice in
    // multiplayer costs 20. The 15 set for FMX practice applies to the multiplayer row only;
    // single player ignores the practice flag.
    tuning().TakeOverText(R"({"MXGeneral": {"FuelByRaceMX": 30, "FuelByRaceSX_m": 0, "FuelByRaceFMX_p": 15}})");
    struct Case {
        PlayMode mode;
        D discipline;
        bool practice;
        int cost;
    };
    const Case cases[] = {
        {PlayMode::SinglePlayer, D::MX, false, 30}, {PlayMode::SinglePlayer, D::FMX, true, 25},
        {PlayMode::SinglePlayer, D::SS, false, 0},  {PlayMode::SinglePlayer, D::None, false, 0},
        {PlayMode::Multiplayer, D::SX, false, 25},  // 0 in the file reads as the default
        {PlayMode::Multiplayer, D::FMX, true, 15},  {PlayMode::Multiplayer, D::MX, true, 20},
        {PlayMode::Multiplayer, D::SS, true, 0},    {PlayMode::Tutorial, D::MX, false, 0},
        {PlayMode::SpecialVesk, D::FMX, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrenciesCostsHolder::RaceFuelCost(c.mode, c.discipline, c.practice), c.cost)
            << static_cast<int>(c.mode) << " " << ToString(c.discipline) << " " << c.practice;
    }
}

TEST_F(CostsTest, EnergyCostsAndMaxima) {
    // Asked before any text is taken over, so these maxima come from the defaults.
    EXPECT_EQ(CurrenciesCostsHolder::MaxOfFuelCosts(), 25);
    EXPECT_EQ(CurrenciesCostsHolder::MaxOfScrubWhip360_m(), 10);

    // The practice cost of 40 is deliberately above the race costs, so it would show up in the
    // fuel maximum below if practice were counted.
    tuning().TakeOverText(R"({"MXGeneral": {"EnergyByScrub": 4, "EnergyBy360": 12, "FuelByRaceMX_p": 40}})");
    EXPECT_EQ(CurrenciesCostsHolder::ScrubWhip360EnergyCost(0), 4);
    EXPECT_EQ(CurrenciesCostsHolder::ScrubWhip360EnergyCost(1), 4);  // a whip costs what a scrub costs
    EXPECT_EQ(CurrenciesCostsHolder::ScrubWhip360EnergyCost(2), 12);
    // An index beyond 2 is charged like the 360.
    EXPECT_EQ(CurrenciesCostsHolder::ScrubWhip360EnergyCost(7), 12);
    EXPECT_EQ(CurrenciesCostsHolder::MaxByType(CurrencyType::Energy), 12);
    // Practice costs are not part of the fuel maximum.
    EXPECT_EQ(CurrenciesCostsHolder::MaxByType(CurrencyType::Fuel), 25);
}

// Two kinds with identical fields, so only the type can decide which items the loader keeps.
class TestItem : public BoughtNamespace::BoughtData {};
class OtherItem : public BoughtNamespace::BoughtData {};
struct TestItemJson : BoughtNamespace::SimpleBoughtData {
    std::unique_ptr<BoughtNamespace::BoughtData> ToObscured() const override {
        std::unique_ptr<BoughtNamespace::BoughtData> data;
        if (Name == "other")
            data = std::make_unique<OtherItem>();
        else
            data = std::make_unique<TestItem>();
        CopyTo(*data);
        return data;
    }
};

TEST_F(CostsTest, BoughtDataTakesStoredOwnedFlag) {
    // Each stored flag contradicts its catalogue entry, 1 against 0 for flip and 0 against 1 for
    // spin, so the result shows which source was used.
    PrefsHelper::SetInt("flip_Bought", 1);
    PrefsHelper::SetInt("spin_Bought", 0);
    const char* text = R"([{"Name":"flip","Cost":100,"CostCategory":1,"Bought":0},
                           {"Name":"spin","Cost":5,"Bought":1},
                           {"Name":"roll","Cost":7,"Bought":1},
                           {"Name":"other","Bought":1}])";
    auto items = BoughtNamespace::BoughtCommands::LoadBoughtData<TestItem, TestItemJson>(
        text, [](const std::string& name) { return name + "_Bought"; });
    ASSERT_EQ(items.size(), 3u);  // "other" is not of the kind asked for
    EXPECT_TRUE(items[0]->IsBought());
    EXPECT_EQ(items[0]->CostCategory, 1);
    EXPECT_FALSE(items[1]->IsBought());  // stored 0 wins over the catalogue's 1
    EXPECT_TRUE(items[2]->IsBought());   // no stored key: catalogue value kept

    engine::LogCapture log;
    // Text that cannot be parsed yields no items, so the null key function has nothing to be asked
    // about.
    EXPECT_TRUE((BoughtNamespace::BoughtCommands::LoadBoughtData<TestItem, TestItemJson>("{oops", nullptr).empty()));
}

}  // namespace
}  // namespace mx
