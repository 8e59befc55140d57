/*
 * Checks what a ready box gives: the amount granted, the amount the reveal shows, and when the box
 * leaves the store and the row. The fixture supplies a league rank that a test can change and a
 * dictionary with a coefficient per rank, and each grant combines the two with the next content. A
 * holder's click opens the panel, a tap grants and collect closes it, so a box with two contents
 * goes round twice.
 */
#include <memory>
#include <optional>

#include "RewardsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/content/GameDictionaryManager.h"
#include "src/rewards/lootbox/LootboxManager.h"
#include "src/rewards/lootbox/LootboxStore.h"
#include "src/rewards/opening/Loot_Box_FX.h"
#include "src/rewards/opening/OpenLootboxPanel.h"

namespace mx::test {
namespace {

// Answers with whatever rank the test sets; left empty, it reports no rank.
struct Rating final : IRatingSystem {
    std::optional<int> rank;
    std::optional<int> GetCurrentRank() const override { return rank; }
    void CheckRatingTimer() override {}
};

class OpeningTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        AllServices::Container().RegisterSingle<IRatingSystem>(rating_);
        auto dictionary = std::make_shared<Data::GameDictionary>();
        dictionary->RankInfo.push_back({Rank::Squid, nullptr, "Squid", {1.0f, 0}});
        // The 1.5 is the case coefficient that the grants below are multiplied by, since the test
        // sets rank 3.
        dictionary->RankInfo.push_back({static_cast<Rank>(3), nullptr, "Amateur", {1.5f, 0}});
        GameDictionaryManager::Instance()->GameDictionary = dictionary;
    }

    // Shared with the service container, so a rank changed during a test is seen without
    // registering again.
    std::shared_ptr<Rating> rating_ = std::make_shared<Rating>();
};

// Each tap opens, stores and grants the next content times the league's case coefficient; the reveal
// shows the base amount; collect closes the panel.
TEST_F(OpeningTest, TapsGrantByTheLeagueCoefficient) {
    rating_->rank = 3;
    LootboxData box;
    box.CurrenType = LootboxType::Gold;
    box.CurrentOpeningState = LootboxOpeningState::AwaitOpen;
    box.LootboxContent = {{LootboxContentType::Coins, 101, false, {}}, {LootboxContentType::Gems, 4, false, {}}};
    LootboxManager::AddNewLootbox(box, false);

    auto* fxObject = engine::GameObject::Create("GoldFx");
    auto* fx = fxObject->AddComponent<Loot_Box_FX>();
    fx->ContentRootObject = engine::GameObject::Create("Reveal")->transform();
    fx->ContentAmountText = engine::GameObject::Create("Amount")->AddComponent<engine::Text>();
    auto* panelObject = engine::GameObject::Create("Panel");
    auto* panel = panelObject->AddComponent<OpenLootboxPanel>();
    panel->TapButton = engine::GameObject::Create("Tap")->AddComponent<engine::Button>();
    panel->CollectButton = engine::GameObject::Create("Collect")->AddComponent<engine::Button>();
    panel->ClosePanelButton = engine::GameObject::Create("Close")->AddComponent<engine::Button>();
    panelObject->SetActive(false);
    auto* row = engine::GameObject::Create("Row")->AddComponent<LootboxManager>();
    row->OpenLootboxPanel = panel;
    row->LottboxesFXViews = {{LootboxType::Gold, fx}};
    runtime_->Step(kFrame);
    ASSERT_EQ(row->Holders().size(), 1u);

    const int coins = currencies_->Coins.Value();
    const int gems = currencies_->Gems.Value();
    row->Holders()[0]->OnItemClick();
    EXPECT_TRUE(panelObject->activeSelf());
    // 101 times 1.5 is 151.5, cut down to 151. The grant and the stored opened mark are checked
    // before another frame runs, so neither may wait for the reveal.
    panel->TapButton.Get()->Press();
    EXPECT_EQ(currencies_->Coins.Value(), coins + 151);
    EXPECT_EQ(LootboxStore::Read()->at(0).LootboxContent[0].Opened, true);
    Frames(2.1f);
    EXPECT_EQ(fx->ContentAmountText.Get()->text(), "101");
    EXPECT_TRUE(panel->CollectButton.Get()->gameObject()->activeSelf());
    panel->CollectButton.Get()->Press();
    Frames(1.7f);
    EXPECT_FALSE(panelObject->activeSelf());

    // The box still holds its gems, so the same holder opens the panel again, and 4 times 1.5
    // grants 6. That was the last content, so the box must leave both the store and the row while
    // the panel is still open.
    row->Holders()[0]->OnItemClick();
    panel->TapButton.Get()->Press();
    EXPECT_EQ(currencies_->Gems.Value(), gems + 6);
    EXPECT_TRUE(LootboxStore::Read()->empty());
    EXPECT_TRUE(row->Holders().empty());
    panel->TapButton.Get()->Press();  // nothing left: only the close button shows
    EXPECT_TRUE(panel->ClosePanelButton.Get()->gameObject()->activeSelf());
    EXPECT_EQ(currencies_->Gems.Value(), gems + 6);
}

TEST_F(OpeningTest, CoefficientsAndSprites) {
    EXPECT_EQ(OpenLootboxPanel::Granted(1.5f, 101), 151);
    EXPECT_EQ(OpenLootboxPanel::Granted(1.05f, 3), 3);
    rating_->rank = 7;  // no entry: granted as it is, with a warning
    EXPECT_FLOAT_EQ(OpenLootboxPanel::CurrentCaseCoefficient(), 1.0f);
    // The index is the amount's share of the second argument spread over the sprites: 250 of 500
    // over 4 gives 2. An amount past the end, such as 900, stays on the last sprite, 3.
    EXPECT_EQ(Loot_Box_FX::SpriteIndex(0, 500, 4), 0);
    EXPECT_EQ(Loot_Box_FX::SpriteIndex(250, 500, 4), 2);
    EXPECT_EQ(Loot_Box_FX::SpriteIndex(900, 500, 4), 3);
}

}  // namespace
}  // namespace mx::test
