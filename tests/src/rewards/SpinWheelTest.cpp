/*
 * Plays the prize wheel and its spin counter on hand-made prize pools, with no scene behind them.
 * A helper builds the wheel, and the tests refill it, spin it through engine frames or ask it for
 * lootboxes. Results are read where they end up: the wheel's items, the coin account, the entry
 * and spin buttons, and the stored lootboxes. Pools are filled before the refill, and the refill
 * comes before a spin. With the default weights a single prize can win, so a spin has a known
 * result.
 */
#include <set>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "src/rewards/ads/VantraAdsButton.h"
#include "src/rewards/lootbox/LootboxStore.h"
#include "src/rewards/wheel/SetupSpinManager.h"
#include "src/rewards/wheel/SpinWheelManager.h"

namespace mx::test {
namespace {

SpinItem Prize(ItemType type, ItemEntity entity, int amount, int chance = 1) {
    SpinItem p;
    p.itemType = type;
    p.ItemEntity = entity;
    p.amount = amount;
    p.chance = chance;
    return p;
}

class SpinWheelTest : public RewardsFixture {
protected:
    // Five pools give seven sectors: two refills, gems, coins, two capacities and a lootbox. All
    // weights but that of the coins are 0, so with the default argument a spin can stop on the 250
    // coins only.
    SpinWheelManager* Wheel(int coinsChance = 1) {
        auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<SpinWheelManager>();
        wheel->allPossibleItemsRefill = {Prize(ItemType::Refill, ItemEntity::Fuel, 5, 0),
                                         Prize(ItemType::Refill, ItemEntity::Energy, 5, 0)};
        wheel->allPossibleItemsGems = {Prize(ItemType::Increase, ItemEntity::Gems, 3, 0)};
        wheel->allPossibleItemsCoins = {Prize(ItemType::Increase, ItemEntity::Coins, 250, coinsChance)};
        wheel->allPossibleItemsMed = {Prize(ItemType::Capacity, ItemEntity::Coins, 7, 0),
                                      Prize(ItemType::Capacity, ItemEntity::Fuel, 10, 0)};
        SpinItem box = Prize(ItemType::Lootbox, ItemEntity::None, 0, 0);
        box.LootboxType = LootboxType::Silver;
        // The amount starts at 0 with a range of 10 to 20, so a 0 still found here after a box was
        // granted shows that the draw went into a copy.
        box.LootboxContent = {{LootboxContentType::Coins, 0, false, {10.0f, 20.0f}}};
        wheel->allPossibleItemsHigh = {box};
        return wheel;
    }
};

// The drawn amounts are cut down to the "multiple of" and never below 1; the texts follow the kind.
TEST_F(SpinWheelTest, PrizeTextsAndRoundedAmounts) {
    engine::Random::InitState(7);
    struct Case {
        int min, max, multiple;
        std::set<int> allowed;
    };
    // 120 to 149 is cut to 100 and 150 to 180 to 150, so a result may lie under the minimum. 0 to
    // 10 is cut to 0 and raised to 1, and a multiple of 0 leaves the 3 as it is.
    for (const Case& c : std::vector<Case>{{120, 180, 50, {100, 150}}, {0, 10, 50, {1}}, {3, 3, 0, {3}}}) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            SpinItem p = Prize(ItemType::Increase, ItemEntity::Coins, 0);
            p.random = true;
            p.randomMin = c.min;
            p.randomMax = c.max;
            p.multipleOf = c.multiple;
            p.DrawAmount();
            seen.insert(p.amount);
        }
        // Comparing sets asks for both directions: no other amount turned up, and each allowed one
        // did.
        EXPECT_EQ(seen, c.allowed) << c.min << ".." << c.max << " multiple of " << c.multiple;
    }
    EXPECT_EQ(Prize(ItemType::Increase, ItemEntity::Gems, 150).Label(), "+150");
    EXPECT_EQ(Prize(ItemType::Lootbox, ItemEntity::None, 0).Label(), "TOOLBOX");
    EXPECT_EQ(Prize(ItemType::Capacity, ItemEntity::Fuel, 10).Label(), "+10 CAPACITY");
    EXPECT_EQ(Prize(ItemType::Refill, ItemEntity::Energy, 5).Label(), "+5 REFILL");
    EXPECT_EQ(Prize(ItemType::None, ItemEntity::None, 5).Label(), std::nullopt);

    SpinWheelManager* wheel = Wheel();
    wheel->Refill();
    ASSERT_EQ(wheel->Items().size(), 7u);
    // A multiset, because the order of the texts is not checked while the doubled "+5 REFILL" has
    // to count twice.
    std::multiset<std::string> texts;
    for (std::size_t i = 0; i < wheel->Items().size(); ++i) {
        texts.insert(wheel->Items()[i].ResultText);
        // Seven equal sectors of about 51.43 degrees, which puts the item at index 2 at about
        // 102.86.
        EXPECT_FLOAT_EQ(wheel->Items()[i].ItemDegree, 360.0f / 7.0f * static_cast<float>(i));
    }
    EXPECT_EQ(texts, (std::multiset<std::string>{"+5 REFILL", "+5 REFILL", "+3", "+250", "+7 CAPACITY", "+10 CAPACITY",
                                                 "TOOLBOX"}));
}

// A pool the scene left empty is reported and skipped, not indexed.
TEST_F(SpinWheelTest, AnEmptyPoolLeavesItsSectorOut) {
    SpinWheelManager* wheel = Wheel();
    wheel->allPossibleItemsGems.clear();
    wheel->Refill();
    EXPECT_EQ(wheel->Items().size(), 6u);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "a prize pool is empty"));
}

// A win gives a free spin, then one behind the ad button; after it no spin is left and the ad button
// stays off although an ad is ready. The wheel stops on the picked prize and grants it.
TEST_F(SpinWheelTest, AWinGivesTwoSpinsAndTheAdButtonStaysOffAtZero) {
    SpinWheelManager* wheel = Wheel();
    auto* setupObject = engine::GameObject::Create("Setup");
    // Kept inactive until the references below are set, so that the component does not wake with
    // empty ones.
    setupObject->SetActive(false);
    auto* setup = setupObject->AddComponent<SetupSpinManager>();
    setup->Wheel = wheel;
    setup->NoAdEntryButton = engine::GameObject::Create("NoAd");
    setup->WatchAdEntryButton = engine::GameObject::Create("WatchAd");
    setup->FreeSpinButton = engine::GameObject::Create("Free")->AddComponent<engine::Button>();
    auto* adObject = engine::GameObject::Create("AdSpin");
    setup->AdSpinButton = adObject->AddComponent<engine::Button>();
    auto* adButton = adObject->AddComponent<VantraAdsButton>();
    setup->AdButton = adButton;
    setupObject->SetActive(true);

    setup->SetSpinCount(true);
    EXPECT_TRUE(setup->NoAdEntryButton.Get()->activeSelf());
    EXPECT_FALSE(setup->WatchAdEntryButton.Get()->activeSelf());
    wheel->Refill();
    const int coins = currencies_->Coins.Value();

    wheel->OnSpinButtonClick();
    runtime_->Step(kFrame);
    EXPECT_TRUE(wheel->IsWheelSpinning());
    wheel->OnSpinButtonClick();  // ignored while it turns
    // The wait tests its condition before it steps. The spinning check above shows that the wheel
    // has left AwaitSpin, without which this could return at once.
    ASSERT_TRUE(FramesUntil([&] { return wheel->CurrentState() == SpinWheelManager::SpinWheelState::AwaitSpin; }, 60));
    ASSERT_NE(wheel->SelectedItem(), nullptr);
    EXPECT_EQ(wheel->SelectedItem()->ResultText, "+250");  // the only prize with a weight
    EXPECT_FLOAT_EQ(wheel->CurrentAngle(), wheel->SelectedItem()->ItemDegree);
    EXPECT_EQ(currencies_->Coins.Value(), coins + 250);
    EXPECT_EQ(setup->SpinCount(), 1);
    EXPECT_TRUE(adObject->activeSelf());
    EXPECT_FALSE(setup->FreeSpinButton.Get()->gameObject()->activeSelf());
    runtime_->Step(kFrame);
    EXPECT_TRUE(setup->AdSpinButton.Get()->interactable());

    wheel->OnSpinButtonClick();
    // This frame lets the click take effect; the wheel still rests in AwaitSpin from the first
    // spin, and a wait begun there could end before the second.
    runtime_->Step(kFrame);
    ASSERT_TRUE(FramesUntil([&] { return wheel->CurrentState() == SpinWheelManager::SpinWheelState::AwaitSpin; }, 60));
    EXPECT_EQ(setup->SpinCount(), 0);
    Frames(1.0f);
    // Readiness is asserted first, so the disabled button below can be put down to the spin count
    // of 0 and not to a missing ad.
    ASSERT_TRUE(ads_->IsReady("rewardedVideo"));
    EXPECT_FALSE(setup->AdSpinButton.Get()->interactable());
    EXPECT_FALSE(setup->FreeSpinButton.Get()->interactable());
}

// A won lootbox gets its own copies of the prize's contents: the prize keeps its undrawn amount, so the
// next box from it draws again.
TEST_F(SpinWheelTest, AGrantedLootboxCopiesThePrizeContents) {
    SpinWheelManager* wheel = Wheel();
    // Both boxes come from the single Silver prize, which makes shared contents or a shared id
    // show up.
    wheel->AddLootBoxTest();
    wheel->AddLootBoxTest();
    const auto boxes = LootboxStore::Read();
    ASSERT_TRUE(boxes);
    ASSERT_EQ(boxes->size(), 2u);
    for (const LootboxData& box : *boxes) {
        EXPECT_EQ(box.CurrenType, LootboxType::Silver);
        EXPECT_EQ(box.SecondsToOpen, 30);
        EXPECT_EQ(box.CurrentOpeningState, LootboxOpeningState::Closed);
        ASSERT_EQ(box.LootboxContent.size(), 1u);
        EXPECT_GE(box.LootboxContent[0].Amount, 10);
        EXPECT_LE(box.LootboxContent[0].Amount, 20);
    }
    EXPECT_NE((*boxes)[0].UniqueId, (*boxes)[1].UniqueId);
    EXPECT_EQ(wheel->allPossibleItemsHigh[0].LootboxContent[0].Amount, 0);
}

}  // namespace
}  // namespace mx::test
