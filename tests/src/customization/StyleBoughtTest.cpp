/*
 * Tests buying a style, keeping its ownership in the prefs and merging default prices into a tree.
 * The tests share the small tree made by Helmet(), whose two locked styles have the numbers 10 and
 * 11 and store ownership under keys such as rider_10_Bought. A tree built anew starts locked
 * again, so ownership seen in it after LoadShopData() came from the stored keys or the defaults.
 */
#include <gtest/gtest.h>

#include "src/account/currency/CurrencyController.h"
#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/ILowFuelEnergyPopup.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/customization/prefs/StyleBoughtState.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/customization/CustomizationFixture.h"
#include "tests/src/customization/TreeBuilder.h"
#include "tests/support/ServiceNeighbours.h"

namespace mx {
namespace {

using test::Item;
using test::Palette;
using test::Style;

class StyleBoughtTest : public test::CustomizationFixture {
protected:
    // A helmet item with a locked gem style (12 gems) and a locked coin style.
    std::shared_ptr<CustomizableItem> Helmet() {
        // The last argument, 0, locks the palette; Palette() would otherwise make it owned. Both
        // palettes of the gem style use number 10 and so share one ownership key.
        auto gem = Palette<TexturePaletteItem>(1, 10, "Helmet", "", 0);
        gem->StyleCost = 12;
        gem->StyleCostCategory = 1;
        auto coin = Palette<TexturePaletteItem>(2, 11, "Helmet", "", 0);
        coin->StyleCost = 500;
        return Item("rider", {{Style({gem, Palette<TexturePaletteItem>(3, 10, "Helmet", "", 0)}, &owner_),
                               Style({coin}, &owner_)}});
    }
    // The tree has a single brand, so the index alone picks the style: 0 costs gems, 1 costs
    // coins.
    CustomizableStyle& StyleAt(CustomizableItem& item, int i) { return *item.Brands[0].Styles[i]; }

    // Coins are fixed at 0, which is why the style for 500 coins cannot be bought in these tests.
    CurrencyController* Currencies(int gems) { return CustomizationFixture::Currencies(0, gems); }

    test::FakeOwner owner_;
};

TEST_F(StyleBoughtTest, AGemStyleBoughtStaysBoughtAcrossARestart) {
    CurrencyController* currencies = Currencies(20);
    auto item = Helmet();
    ASSERT_TRUE(StyleAt(*item, 0).Purchase(false));
    // 20 gems less the price of 12 leave 8.
    EXPECT_EQ(currencies->Gems.Value(), 8);
    // Index 1 is the second palette, which was given no price: buying the style marks it as owned
    // too.
    EXPECT_TRUE(StyleAt(*item, 0).GetPalette(1)->IsStyleBought());
    // The profile hears of one key for the style, not one for each of its two palettes.
    EXPECT_EQ(profile_->bought, std::vector<std::string>{"rider_10_Bought"});
    EXPECT_EQ(profile_->uploads, 0) << "the buyer uploads once the purchase took";
    // Owned already: no second charge.
    EXPECT_FALSE(StyleAt(*item, 0).Purchase(false));
    EXPECT_EQ(currencies->Gems.Value(), 8);
    // Too few coins: nothing changes.
    EXPECT_FALSE(StyleAt(*item, 1).Purchase(false));
    EXPECT_FALSE(StyleAt(*item, 1).IsBought());

    Restart();
    auto again = Helmet();
    // No defaults are passed, so the ownership found below can come only from what the purchase
    // stored.
    StyleBoughtState::LoadShopData({again}, {}, false);
    EXPECT_TRUE(StyleAt(*again, 0).IsBought());
    EXPECT_TRUE(StyleAt(*again, 0).GetPalette(1)->IsStyleBought());
    EXPECT_FALSE(StyleAt(*again, 1).IsBought());
}

TEST_F(StyleBoughtTest, AFreePurchaseTakesNoCurrency) {
    auto item = Helmet();
    // This test sets up no currencies, so a free purchase has to succeed without a balance to draw
    // on.
    ASSERT_TRUE(StyleAt(*item, 1).Purchase(true));
    EXPECT_EQ(PrefsHelper::GetInt("rider_11_Bought"), 1);
}

TEST_F(StyleBoughtTest, DefaultsGivePriceAndOwnershipUnlessAStoredKeySaysOtherwise) {
    const auto defaults = StyleBoughtState::ReadDefaults(R"([
        {"Name":"rider_10","Cost":3,"CostCategory":0,"Bought":1},
        {"Name":"rider_11","Cost":7,"CostCategory":1,"Bought":1}])");
    ASSERT_EQ(defaults.size(), 2u);
    // The stored 0 must win over the default's Bought of 1, while cost 7 and category 1 are still
    // taken from the default. The first style has no stored key, so it becomes owned and its price
    // drops from 12 to 3.
    PrefsHelper::SetInt("rider_11_Bought", 0);
    auto item = Helmet();
    StyleBoughtState::LoadShopData({item}, defaults, false);
    EXPECT_TRUE(StyleAt(*item, 0).IsBought());
    EXPECT_EQ(StyleAt(*item, 0).Cost(), 3);
    EXPECT_FALSE(StyleAt(*item, 1).IsBought());
    EXPECT_EQ(StyleAt(*item, 1).Cost(), 7);
    EXPECT_EQ(StyleAt(*item, 1).CostCategory(), 1);

    // Text that does not parse gives an empty list and does not throw.
    EXPECT_TRUE(StyleBoughtState::ReadDefaults("{broken").empty());
}

TEST_F(StyleBoughtTest, BoughtDataListsEveryStyleInTreeOrder) {
    auto item = Helmet();
    const auto data = StyleBoughtState::GetCurrentStyleBoughtData({item});
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].Name, "rider_10");
    EXPECT_EQ(data[0].Cost, 12);
    // StyleLink points at the style inside the tree, so the item has to outlive the returned data.
    EXPECT_EQ(data[1].StyleLink, &StyleAt(*item, 1));
}

}  // namespace
}  // namespace mx
