/*
 * Runs the tier shop against a small catalogue written in code instead of loaded from JSON. The
 * set-up fills the trick manager and the accounts, a helper wires the shop with template buttons,
 * and the main test presses tiers, tricks and buy buttons. What a press did is read from the
 * buttons, the accounts, the stored preferences and the upload count. Its steps build on each
 * other, since a tier bought early changes what later clicks offer. The last test reads the
 * variant preferences handed over for syncing.
 */
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/rewards/trickshop/AdditionalAnimationsServerAdapter.h"
#include "src/rewards/trickshop/TrickPurchases.h"
#include "src/rewards/trickshop/UIShopTierController.h"

namespace mx::test {
namespace {

struct ProfileSync final : IProfilePrefsSync {
    std::vector<std::string> bought;
    int uploads = 0;
    void UpdateBoughtPrefs(const std::string& key) override { bought.push_back(key); }
    void SaveToServer() override { ++uploads; }
};

class TrickShopTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        AllServices::Container().RegisterSingle<IProfilePrefsSync>(profile_);
        auto* host = engine::GameObject::Create("Tricks");
        host->SetActive(false);
        tricks_ = host->AddComponent<AllMXTricksManager>();
        // Keeps the manager on the lists pushed below; its host stays inactive until they are
        // complete.
        tricks_->IsLoadJSON = false;
        // Costs are 100, 200, 300 and 400, the last one in gems, and the tiers at index 0 and 1
        // start as owned. Names count from 1, so index 2 is Tier3.
        for (int k = 0; k < 4; ++k) {
            AllMXTricksManager::TierData tier;
            tier.Name = "Tier" + std::to_string(k + 1);
            tier.Cost = 100 * (k + 1);
            tier.CostCategory = k == 3 ? 1 : 0;
            tier.Bought = k < 2 ? 1 : 0;
            tricks_->_tiers.push_back(tier);
        }
        // Eight slots to a tier: the tier at index 2 covers 16 to 23, with the "-" at 17 among
        // them. Trick i costs 10 + i.
        for (int i = 0; i < 24; ++i) {
            AllMXTricksManager::TrickData trick;
            trick.Name = i == 17 ? "-" : "Air trick " + std::to_string(i);
            trick.Cost = 10 + i;
            trick.Category = 4;
            tricks_->_tricks.push_back(trick);
        }
        host->SetActive(true);
        // The coins suffice for Tier3 and one of its tricks, while 10 gems fall far short of the
        // 400 for the last tier.
        currencies_->Coins.set_Value(1000);
        currencies_->Gems.set_Value(10);
    }

    engine::GameObject* Template(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Button>();
        auto* label = engine::GameObject::Create("label");
        label->AddComponent<engine::Text>();
        label->transform()->SetParent(go->transform(), false);
        auto* lock = engine::GameObject::Create("Lock");
        lock->transform()->SetParent(go->transform(), false);
        return go;
    }

    // Wires the shop while it is inactive, so it wakes with its references set; the frame after
    // that lets it build its button lists before a test reads them.
    UIShopTierController* Shop() {
        auto* go = engine::GameObject::Create("Shop");
        go->SetActive(false);
        auto* shop = go->AddComponent<UIShopTierController>();
        shop->TierBtnPref = Template("TierButton");
        shop->TrickBtnPref = Template("TrickButton");
        shop->TierBuyBtn = Template("TierBuy")->GetComponent<engine::Button>();
        shop->TrickBuyBtn = Template("TrickBuy")->GetComponent<engine::Button>();
        shop->LockPlayerPanel = engine::GameObject::Create("Lock panel");
        shop->LockPlayerText = engine::GameObject::Create("Lock text")->AddComponent<engine::Text>();
        shop->TierCoin = engine::GameObject::Create("coin");
        shop->TierGem = engine::GameObject::Create("gem");
        go->SetActive(true);
        runtime_->Step(kFrame);
        return shop;
    }

    static bool Shown(const engine::Ref<engine::Button>& b) { return b.Get()->gameObject()->activeSelf(); }
    static std::string Label(const engine::Ref<engine::Button>& b) {
        return b.Get()->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }

    std::shared_ptr<ProfileSync> profile_ = std::make_shared<ProfileSync>();
    AllMXTricksManager* tricks_ = nullptr;
};

// Tiers unlock in order: a tier after one not owned shows the lock text naming the first tier not owned;
// the next tier shows its price and is paid in coins, a gem tier in gems; a trick of a tier not owned
// offers the tier, and a "-" slot has no button.
TEST_F(TrickShopTest, TiersUnlockInOrderAtTheirPrices) {
    UIShopTierController* shop = Shop();
    EXPECT_EQ(shop->TierBtnsGO.size(), 4u);
    EXPECT_EQ(shop->TrickBtnsGO.size(), 8u);

    shop->TierBtnClick(3);
    EXPECT_TRUE(shop->LockPlayerPanel.Get()->activeSelf());
    // Index 3 was clicked, yet the text means index 2, counted from 1.
    EXPECT_EQ(shop->LockPlayerText.Get()->text(), "unlock tier 3 first");
    EXPECT_FALSE(Shown(shop->TierBuyBtn));

    shop->TierBtnClick(2);
    EXPECT_EQ(shop->TrickBtnsGO.size(), 7u);  // slot 17 is empty
    EXPECT_FALSE(shop->LockPlayerPanel.Get()->activeSelf());
    ASSERT_TRUE(Shown(shop->TierBuyBtn));
    EXPECT_NE(Label(shop->TierBuyBtn).find("\n300"), std::string::npos);
    EXPECT_TRUE(shop->TierCoin.Get()->activeSelf());
    EXPECT_FALSE(shop->TierGem.Get()->activeSelf());

    shop->TrickBtnClick(18);  // a trick of the tier not owned offers the tier
    EXPECT_TRUE(Shown(shop->TierBuyBtn));
    EXPECT_FALSE(Shown(shop->TrickBuyBtn));
    shop->TierBuyClick();
    EXPECT_EQ(currencies_->Coins.Value(), 700);
    // The stored key uses the tier's name, hence Tier3 for index 2.
    EXPECT_EQ(PrefsHelper::GetInt("Tier3_Bought"), 1);
    EXPECT_EQ(profile_->uploads, 1);
    EXPECT_TRUE(Shown(shop->TrickBuyBtn)) << "the selected trick is offered once its tier is owned";
    shop->TrickBuyClick();
    // Trick 18 costs 10 + 18 = 28, which leaves 672 coins.
    EXPECT_EQ(currencies_->Coins.Value(), 700 - 28);
    EXPECT_TRUE(tricks_->Tricks()[18].IsBought());

    shop->TierBtnClick(3);  // a gem tier: 400 gems are more than the player has
    EXPECT_TRUE(shop->TierGem.Get()->activeSelf());
    // The press is refused as a whole: neither the ownership nor the 10 gems change.
    shop->TierBuyClick();
    EXPECT_FALSE(tricks_->CheckTier(3));
    EXPECT_EQ(currencies_->Gems.Value(), 10);
    // Called without the shop, the purchase itself has to refuse an owned tier, an index past the
    // four tiers and an unknown trick name.
    EXPECT_FALSE(TrickPurchases::TierPurchaise(*tricks_, 0)) << "owned";
    EXPECT_FALSE(TrickPurchases::TierPurchaise(*tricks_, 9)) << "out of range";
    EXPECT_FALSE(TrickPurchases::TrickPurchaise(*tricks_, std::string_view("No such trick")));
}

// A variant with nothing stored is listed with an empty value rather than left out, so the list
// has three entries although one key is set.
TEST_F(TrickShopTest, TheCurrentVariantsAreSynced) {
    PrefsHelper::SetInt("CurrentWhip", 2);
    const auto prefs = AdditionalAnimationsServerAdapter().GetPreferences();
    ASSERT_EQ(prefs.size(), 3u);
    EXPECT_EQ(prefs[0].key, "CurrentScrub");
    EXPECT_EQ(prefs[0].value, "");
    EXPECT_EQ(prefs[1].key, "CurrentWhip");
    EXPECT_EQ(prefs[1].value, "2");
}

}  // namespace
}  // namespace mx::test
