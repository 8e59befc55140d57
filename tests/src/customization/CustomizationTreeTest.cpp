/*
 * Flat palette lists are turned into item trees by BuildItems, and the tests read the result back
 * by index: grouping, order, view names, the hidden rule and the preference lists. P makes a
 * palette, gives it a brand and style name and initialises it against the fixture's owner, so a
 * whole catalogue fits in a few lines. The type table passed beside the list decides weight, view
 * name and hiding, which is why the tests vary it and not the palettes. The preference test also
 * goes through the PrefsHelper store, which the preferences read when asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/customization/model/CustomizationPreferences.h"
#include "src/customization/model/CustomizationTree.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/customization/CustomizationFixture.h"
#include "tests/src/customization/TreeBuilder.h"

namespace mx {
namespace {

using test::Palette;

std::vector<std::string> Names(const std::vector<std::shared_ptr<CustomizableItem>>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->ItemName());
    return names;
}

class CustomizationTreeTest : public test::CustomizationFixture {
protected:
    // Palettes of item/brand/style, in list order.
    template <class T>
    std::shared_ptr<T> P(int index, const std::string& item, const std::string& brand, const std::string& style) {
        // The second argument is ten times the index, so an item's EquipFk tells which palette it
        // was taken from.
        auto palette = Palette<T>(index, index * 10, item);
        palette->Names.BrandName = brand;
        palette->Names.StyleName = style;
        palette->Init(&owner_);
        return palette;
    }
    // Palettes keep company with this address from Init on, so the owner is a fixture member and
    // outlives the trees that are local to a test body.
    test::FakeOwner owner_;
};

TEST_F(CustomizationTreeTest, PalettesAreGroupedInFirstAppearanceOrderAndItemsByWeight) {
    const std::vector<std::shared_ptr<TexturePaletteItem>> list = {
        P<TexturePaletteItem>(1, "Gloves", "Korvo", "Plain"),
        P<TexturePaletteItem>(2, "Boot_Strap", "Korvo", "Plain"),
        P<TexturePaletteItem>(3, "Helmet", "Ferrant", "Check"),
        P<TexturePaletteItem>(4, "Helmet", "Korvo", "Plain"),
        P<TexturePaletteItem>(5, "Helmet", "Ferrant", "Plain"),
        P<TexturePaletteItem>(6, "Helmet", "Ferrant", "Check"),
    };
    const std::vector<EquipType> types = {{1, "Helmet", "", 1, 0}, {2, "Gloves", "Hands", 5, 1}};
    const std::vector<BrandPreview> brands = {{"Ferrant", nullptr}};
    const auto items = CustomizationTree::BuildItems(list, false, "rider", types, brands);
    // Helmet weighs 1 and Gloves 5, which reverses their order in the list; Boot_Strap has no
    // entry in the type table and comes last.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Helmet", "Gloves", "Boot_Strap"}));

    const CustomizableItem& helmet = *items[0];
    // The first Helmet palette in the list is number 3, so the item carries 3 * 10 = 30, and that
    // palette's brand, Ferrant, becomes brand 0.
    EXPECT_EQ(helmet.EquipFk(), 30);
    ASSERT_EQ(helmet.Brands.size(), 2u);
    EXPECT_EQ(helmet.Brands[0].BrandName, "Ferrant");
    ASSERT_EQ(helmet.Brands[0].Styles.size(), 2u);
    EXPECT_EQ(helmet.Brands[0].Styles[0]->StyleName(), "Check");
    // Palettes 3 and 6 are apart in the list but share item, brand and style, so they meet in one
    // style in list order: position 1 holds palette 6.
    EXPECT_EQ(helmet.Brands[0].Styles[0]->PalettesLength(), 2);
    EXPECT_EQ(helmet.Brands[0].Styles[0]->GetPalette(1)->PaletteIndex, 6);
    EXPECT_TRUE(items[1]->Hidden());
    EXPECT_EQ(items[1]->ViewName(), "Hands");
    // Without a type entry the view name is the item name with its underscore shown as a space,
    // and the item stays visible.
    EXPECT_EQ(items[2]->ViewName(), "Boot Strap");
    EXPECT_FALSE(items[2]->Hidden());
}

TEST_F(CustomizationTreeTest, HiddenTwoShowsOnlyColourItemsAndPairedItemsAreAlwaysHidden) {
    // The last number of a type is its hidden setting: Frame has 2, which the colour list shows
    // and the texture list hides.
    const std::vector<EquipType> types = {{1, "Frame", "", 1, 2}, {2, "Fender", "", 2, 0}, {3, "Plastics", "", 3, 0}};
    const auto colour = CustomizationTree::BuildItems(
        std::vector<std::shared_ptr<ColorPaletteItem>>{P<ColorPaletteItem>(1, "Frame", "Korvo", "Red")}, true, "1975",
        types, {});
    EXPECT_FALSE(colour[0]->Hidden());
    const auto textures = CustomizationTree::BuildItems(
        std::vector<std::shared_ptr<TexturePaletteItem>>{P<TexturePaletteItem>(2, "Frame", "Korvo", "Plain"),
                                                         P<TexturePaletteItem>(3, "Fender", "Korvo", "Plain"),
                                                         P<TexturePaletteItem>(4, "Plastics", "Korvo", "Plain")},
        false, "1975", types, {});
    EXPECT_TRUE(textures[0]->Hidden());
    // Pairs are attached to a finished list, since they refer to other items by name.
    CustomizationTree::AttachPairs(textures, {{"Plastics", {"Fender"}}});
    EXPECT_EQ(textures[2]->Pairs.PairNames, std::vector<std::string>{"Fender"});
    // Fender becomes hidden by being named as the pair of Plastics, and clearing its own flag does
    // not bring it back.
    textures[1]->SetHidden(false);
    EXPECT_TRUE(textures[1]->Hidden());
}

TEST_F(CustomizationTreeTest, TheTreesPreferencesAreTheDetailsFlagThenEachItems) {
    auto items = CustomizationTree::BuildItems(
        std::vector<std::shared_ptr<TexturePaletteItem>>{P<TexturePaletteItem>(1, "Helmet", "Korvo", "Plain")}, false,
        "rider", {}, {});
    CustomizationPreferences prefs("rider", false, items);
    ASSERT_EQ(prefs.GetPreferences().size(), 1u);
    EXPECT_EQ(prefs.GetPreferences()[0].key, "rider_MxFmxDetails");
    EXPECT_TRUE(prefs.GetPreferences()[0].value.empty());
    PrefsHelper::SetInt("rider_MxFmxDetails", 1);
    // The same object gives the new value, so the store is read at each call and not once at
    // construction.
    EXPECT_EQ(prefs.GetPreferences()[0].value, "1");
    ASSERT_EQ(prefs.GetItemsPreferences().size(), 1u);
    EXPECT_EQ(prefs.GetItemsPreferences()[0].size(), 5u);
    // With the second argument true both lists are empty, although the items and the stored value
    // are the same as above.
    CustomizationPreferences ghost("rider", true, items);
    EXPECT_TRUE(ghost.GetPreferences().empty());
    EXPECT_TRUE(ghost.GetItemsPreferences().empty());
}

}  // namespace
}  // namespace mx
