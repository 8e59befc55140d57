/*
 * Checks the animated tip of a trick variant by itself, then the shop tabs that show such tips.
 * The tip is fed plain numbers through EvalTip and read back as a scale or a slider value. The
 * tabs are built over the shipped catalogue and texts, and that half is compiled only where
 * MX_TEST_SHIPPED_DATA_DIR is defined. There the resources, texts, profile service and trick
 * manager are set up before the menu. A purchase runs from a variant click through the buy button
 * to the accounts, the stored preference and the upload.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/localization/LanguageSource.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsHelper.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/rewards/trickshop/TrickShopInstall.h"
#include "src/rewards/trickshop/UIShopAdditionalAnimationsController.h"
#include "src/rewards/trickshop/VisualTrickTipInShop.h"

namespace mx::test {
namespace {

// A tip on its own object; a slider tip has its slider one level below, found on first use.
class TrickTipTest : public RewardsFixture {
protected:
    // Builds a tip that is its own _tip object, with the slider on a child. Each call overwrites
    // slider_, so it belongs to the tip built last.
    VisualTrickTipInShop* Tip(VisualTrickTipType type) {
        auto* go = engine::GameObject::Create("Tip");
        auto* tip = go->AddComponent<VisualTrickTipInShop>();
        tip->_trickTipType = type;
        tip->_tip = go;
        auto* holder = engine::GameObject::Create("Holder");
        holder->transform()->SetParent(go->transform(), false);
        slider_ = holder->AddComponent<engine::Slider>();
        return tip;
    }
    engine::Slider* slider_ = nullptr;
};

TEST_F(TrickTipTest, AButtonTipSwellsByAtMostAFifth) {
    VisualTrickTipInShop* tip = Tip(VisualTrickTipType::Button);
    // NaN fails every ordered comparison, so a limit made of such comparisons can let it through;
    // here it has to end as scale 1.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [eval, scale] :
         std::vector<std::pair<float, float>>{{0.1f, 1.1f}, {0.2f, 1.2f}, {0.9f, 1.2f}, {-0.5f, 1.0f}, {nan, 1.0f}}) {
        tip->EvalTip(eval);
        const engine::Vector3 s = tip->transform()->localScale();
        EXPECT_FLOAT_EQ(s.x, scale) << eval;
        EXPECT_FLOAT_EQ(s.y, scale) << eval;
        EXPECT_FLOAT_EQ(s.z, scale) << eval;
    }
    EXPECT_FLOAT_EQ(slider_->value(), 0.0f) << "a button tip leaves the slider alone";
}

TEST_F(TrickTipTest, ASliderTipSweepsUpAndBackOncePerCycle) {
    VisualTrickTipInShop* tip = Tip(VisualTrickTipType::Slider);
    for (auto [eval, value] :
         std::vector<std::pair<float, float>>{{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}}) {
        tip->EvalTip(eval);
        EXPECT_FLOAT_EQ(slider_->value(), value) << eval;
    }
    // The helper never fills _slider, so a match means that EvalTip looked it up among the
    // children.
    EXPECT_EQ(tip->_slider.Get(), slider_);
    EXPECT_FLOAT_EQ(tip->transform()->localScale().x, 1.0f);

    VisualTrickTipInShop* bare = Tip(VisualTrickTipType::Slider);
    // slider_ now points at the bare tip's slider. It is destroyed before that tip's first
    // EvalTip, while nothing has been looked up yet.
    engine::Object::DestroyImmediate(slider_->gameObject());
    bare->EvalTip(0.25f);  // no slider under the tip: nothing to move, nothing breaks
    EXPECT_EQ(bare->_slider.Get(), nullptr);
}

#ifdef MX_TEST_SHIPPED_DATA_DIR
struct ProfileSync final : IProfilePrefsSync {
    int uploads = 0;
    void UpdateBoughtPrefs(const std::string&) override {}
    void SaveToServer() override { ++uploads; }
};

// The menu's trick shop as placed, over the shipped trick catalogue and texts.
class ShippedTrickShopTest : public RewardsFixture {
protected:
    // The base set-up starts the runtime and its services, so it runs first, and the resource root
    // is set before the first Load. EndRun clears the service container, so a test that restarts
    // the game has to register profile_ again.
    void SetUp() override {
        RewardsFixture::SetUp();
        engine::Resources::set_rootFolder(std::string(MX_TEST_SHIPPED_DATA_DIR) + "/Resources");
        auto texts = std::make_shared<engine::LanguageSource>();
        ASSERT_TRUE(texts->LoadJson(engine::Resources::Load<engine::TextAsset>("Localization/Texts")->text()));
        engine::LocalizationManager::AddSource(texts);
        engine::LocalizationManager::SetCurrentLanguage("English");
        AllServices::Container().RegisterSingle<IProfilePrefsSync>(profile_);
        auto* host = engine::GameObject::Create("Tricks");
        host->SetActive(false);
        tricks_ = host->AddComponent<AllMXTricksManager>();
        tricks_->TricksDataJsonLink = engine::Resources::Load<engine::TextAsset>("Tricks/TricksData");
        tricks_->TierDataJsonLink = engine::Resources::Load<engine::TextAsset>("Tricks/TiersData");
        host->SetActive(true);
        // Enough for the whole test: 1000 coins cover two variants at 300, and 50 gems cover one
        // at 40.
        currencies_->Coins.set_Value(1000);
        currencies_->Gems.set_Value(50);
    }
    void TearDown() override {
        // The texts are held in static state that the base tear-down does not reset, so they are
        // dropped here.
        engine::LocalizationManager::Reset();
        RewardsFixture::TearDown();
    }

    UIShopAdditionalAnimationsController* Tab(const std::string& parameter) {
        for (auto* tab : engine::Object::FindObjectsOfType<UIShopAdditionalAnimationsController>(true))
            if (tab->AnimatorParameter == parameter) return tab;
        return nullptr;
    }
    static std::string Label(engine::GameObject* go) { return go->GetComponentInChildren<engine::Text>(true)->text(); }
    // Needs a child of that name, since the result of Find is used directly. It reads the child's
    // own flag, not its parents'.
    static bool Child(const engine::Ref<engine::GameObject>& button, const char* name) {
        return button.Get()->transform()->Find(name)->gameObject()->activeSelf();
    }

    std::shared_ptr<ProfileSync> profile_ = std::make_shared<ProfileSync>();
    AllMXTricksManager* tricks_ = nullptr;
};

// Each tab lists its variants by their texts; buying the one not owned charges its price once, in its
// currency, and makes it the stored current variant with its check mark; the tab's tip follows the preview.
TEST_F(ShippedTrickShopTest, EachVariantTabSellsItsVariantsAndAppliesTheBoughtOne) {
    struct Case {
        const char* parameter;
        std::vector<std::string> labels;
        int variant;
        const char* price;
        bool gems;
        int cost;
    };
    const std::vector<Case> cases = {
        {"CurrentScrub", {"SCRUB", "SCRUB LOW"}, 1, "BUY TRICK\n300", false, 300},
        {"CurrentWhip", {"WHIP", "WHIP FLAT"}, 1, "BUY TRICK\n300", false, 300},
        {"Current360", {"360", "360 TABLETOP"}, 1, "BUY TRICK\n40", true, 40},
    };
    // Written before BuildMenu, as the tab takes its selection from this key; the 7 ends as -1
    // below.
    PrefsHelper::SetInt("Current360", 7);  // beyond the tab's buttons: selects nothing
    TrickShopInstall::BuildMenu(nullptr);
    runtime_->Step(kFrame);
    EXPECT_EQ(log_.Count(engine::LogType::Warning) + log_.Count(engine::LogType::Error), 0)
        << "every text the tabs show is in the shipped texts";
    EXPECT_EQ(Tab("Current360")->currentTrick, -1);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        UIShopAdditionalAnimationsController* tab = Tab(c.parameter);
        ASSERT_NE(tab, nullptr);
        std::vector<std::string> labels;
        for (auto& button : tab->TrickBtnsGO) labels.push_back(Label(button.Get()));
        EXPECT_EQ(labels, c.labels);
        EXPECT_TRUE(Child(tab->TrickBtnsGO[c.variant], "Lock"));

        // Taken afresh for each case, because the cases spend from the same accounts: coins go
        // 1000, 700, 400 and gems 50, 10.
        const int coins = currencies_->Coins.Value();
        const int gems = currencies_->Gems.Value();
        tab->TrickBtnClick(c.variant);
        engine::GameObject* buy = tab->TrickBuyBtn.Get()->gameObject();
        ASSERT_TRUE(buy->activeSelf());
        EXPECT_EQ(Label(buy), c.price);
        EXPECT_EQ(tab->TrickGem.Get()->activeSelf(), c.gems);
        EXPECT_EQ(tab->TrickCoin.Get()->activeSelf(), !c.gems);
        tab->TrickBuyClick();
        tab->TrickBuyClick();  // owned now: a second press buys nothing
        EXPECT_EQ(currencies_->Coins.Value(), coins - (c.gems ? 0 : c.cost));
        EXPECT_EQ(currencies_->Gems.Value(), gems - (c.gems ? c.cost : 0));
        EXPECT_EQ(PrefsHelper::GetInt(c.parameter, -1), c.variant);
        EXPECT_FALSE(buy->activeSelf());
        EXPECT_FALSE(Child(tab->TrickBtnsGO[c.variant], "Lock"));
        EXPECT_TRUE(Child(tab->TrickBtnsGO[c.variant], "CheckMark"));
        EXPECT_FALSE(Child(tab->TrickBtnsGO[0], "CheckMark"));
        EXPECT_EQ(tab->CurrentItemApplyText.Get()->text(), "APPLIED");
        EXPECT_FALSE(tab->ApplySelectedBikeButton.Get()->interactable());

        // The same 0.1 reaches either kind of tip: 1 + 0.1 is scale 1.1, and 2 * 0.1 is slider
        // value 0.2.
        tab->_stateEvalEvent.Invoke(0.1f);
        auto* tip = tab->TabPanel.Get()->GetComponentInChildren<VisualTrickTipInShop>(true);
        ASSERT_NE(tip, nullptr);
        if (std::string(c.parameter) == "Current360") {  // a button tip
            EXPECT_FLOAT_EQ(tip->transform()->localScale().x, 1.1f);
        } else {
            EXPECT_FLOAT_EQ(tip->GetComponentInChildren<engine::Slider>(true)->value(), 0.2f);
        }
    }
    // One upload per purchase; the second presses add none.
    EXPECT_EQ(profile_->uploads, 3);
}
#endif

}  // namespace
}  // namespace mx::test
