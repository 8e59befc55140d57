/*
 * Fixes the exact text of the preference keys and the rules for storing, clamping and hiding
 * choices. Palettes are grouped into styles, styles into brands and brands into an item, and the
 * keys join an id with style and palette numbers or positions. Tests write through the item or its
 * palettes, then compare the raw store with the Preference lists; some put odd values into the
 * store directly to see how they are read. Values already saved are found only by these strings,
 * so a changed key would lose them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/customization/model/CustomizationPrefs.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/customization/CustomizationFixture.h"
#include "tests/src/customization/TreeBuilder.h"

namespace mx {
namespace {

using test::Item;
using test::Palette;
using test::Style;

class PreferenceKeysTest : public test::CustomizationFixture {
protected:
    // Styles and palettes hold this owner's address. Tests that leave its id alone get keys
    // starting with rider.
    test::FakeOwner owner_;
};

TEST_F(PreferenceKeysTest, EveryStoredKeyOfTheFamily) {
    owner_.id = "1975";
    auto texture = Palette<TexturePaletteItem>(3, 12, "Plastics");
    auto model = Palette<ModelPaletteItem>(4, 13, "Plastics");
    auto color = Palette<ColorPaletteItem>(14, 14, "Frame");
    auto style = Style({texture}, &owner_);
    // The returned styles are dropped on purpose: the call is made because it ties the palette to
    // the owner, whose id its keys need.
    Style({model}, &owner_);
    Style({color}, &owner_);
    auto item = Item("1975", {{style}});

    // Two kinds of numbers occur. The applied keys use the number of the first style, 12 here,
    // followed by a double underscore. GetEndPointKey(0, 0) takes positions but writes the brand's
    // position and the style's number, giving Brand0_Style12.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {item->GetBrandAppliedKey(), "1975_12__Brand_applied"},
        {item->GetStyleAppliedKey(), "1975_12__Style_applied"},
        {item->GetEndPointAppliedKey(), "1975_12__EndPoint_applied"},
        {item->GetBrandKey(), "1975_Plastics"},
        {item->GetStyleKey(0), "1975_Plastics_Brand0"},
        {item->GetEndPointKey(0, 0), "1975_Plastics_Brand0_Style12"},
        {texture->UniqName(), "1975_12_3"},
        {texture->DisabledKey(), "1975_12_3_IsDisabled"},
        {texture->AssignedTextureKey(), "1975_12_3_Assigned_textures"},
        {model->AssignedModelKey(), "1975_13_4_Assigned_model"},
        {color->AssignedRKey(), "1975_14_14_Assigned_r"},
        {color->AssignedGKey(), "1975_14_14_Assigned_g"},
        {color->AssignedBKey(), "1975_14_14_Assigned_b"},
        {color->AssignedAKey(), "1975_14_14_Assigned_a"},
        {style->GetBoughtKey(), "1975_12_Bought"},
    };
    for (const auto& [built, expected] : keys) EXPECT_EQ(built, expected);
}

TEST_F(PreferenceKeysTest, AppliedChoiceIsStoredOnlyForOwnedStylesAndClampedWhenRead) {
    // Brand 0 gets style 10 with two palettes and the locked style 11, and brand 1 gets style 20
    // alone. The indexes below are positions in this tree, not style numbers.
    auto owned =
        Style({Palette<TexturePaletteItem>(1, 10, "Helmet"), Palette<TexturePaletteItem>(2, 10, "Helmet")}, &owner_);
    auto locked = Style({Palette<TexturePaletteItem>(3, 11, "Helmet", "", 0)}, &owner_);
    auto other = Style({Palette<TexturePaletteItem>(4, 20, "Helmet")}, &owner_);
    auto item = Item("rider", {{owned, locked}, {other}});

    // The three applied preferences carry no values until all three keys are stored.
    for (const Preference& p : item->GetPreferences()) EXPECT_TRUE(p.value.empty()) << p.key;

    // Position 1 of brand 0 is the locked style, so the whole choice is dropped and not even the
    // brand is stored.
    item->SetApplied(0, 1, 0);
    EXPECT_FALSE(PrefsHelper::HasKey(item->GetBrandAppliedKey()));

    item->SetApplied(0, 0, 1);
    // Starting from -1, which is no valid position, shows that GetApplied fills in all three.
    int brand = -1, style = -1, endPoint = -1;
    item->GetApplied(brand, style, endPoint);
    EXPECT_EQ(std::vector<int>({brand, style, endPoint}), std::vector<int>({0, 0, 1}));
    const std::vector<Preference> prefs = item->GetPreferences();
    ASSERT_GE(prefs.size(), 3u);
    // Counted from the end: the last three entries are brand, style and end point, whatever the
    // palettes put before them.
    EXPECT_EQ(prefs[prefs.size() - 3].value, "0");
    EXPECT_EQ(prefs[prefs.size() - 1].value, "1");

    // Indexes the tree no longer has read as the first choice, clamped against brand 0.
    PrefsHelper::SetInt(item->GetBrandAppliedKey(), 5);
    // There are two brands, so a stored 5 is out of range. It falls back to 0 and not to the last
    // valid position, and style and palette 9 do the same.
    PrefsHelper::SetInt(item->GetStyleAppliedKey(), 9);
    PrefsHelper::SetInt(item->GetEndPointAppliedKey(), 9);
    item->GetApplied(brand, style, endPoint);
    EXPECT_EQ(std::vector<int>({brand, style, endPoint}), std::vector<int>({0, 0, 0}));
    // Brand 1 exists and is kept. The style of -2 shows that negative values become 0 too, and the
    // palette index is still the 9 stored above.
    PrefsHelper::SetInt(item->GetBrandAppliedKey(), 1);
    PrefsHelper::SetInt(item->GetStyleAppliedKey(), -2);
    item->GetApplied(brand, style, endPoint);
    EXPECT_EQ(std::vector<int>({brand, style, endPoint}), std::vector<int>({1, 0, 0}));
}

TEST_F(PreferenceKeysTest, ColourPaletteChoiceOnlyEndsItsPreview) {
    auto color = Palette<ColorPaletteItem>(30, 30, "Frame");
    auto item = Item("1975", {{Style({color}, &owner_)}});
    color->SetPreviewColor(engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(color->LastColor().has_value());
    // For a colour palette the call only forgets the colour remembered by the preview and stores
    // no applied keys. The colour itself is stored by SavePrefs.
    item->SetApplied(0, 0, 0);
    EXPECT_FALSE(color->LastColor().has_value());
    EXPECT_FALSE(PrefsHelper::HasKey(item->GetBrandAppliedKey()));
}

TEST_F(PreferenceKeysTest, DisabledFlagIsStoredAndReadBackAtInit) {
    auto palette = Palette<TexturePaletteItem>(1, 10, "Helmet");
    palette->Init(&owner_);
    palette->SetDisabled(true);
    // The flag is written at once, without SavePrefs. The default of -1 tells a missing key from a
    // stored 0.
    EXPECT_EQ(PrefsHelper::GetInt("rider_10_1_IsDisabled", -1), 1);
    EXPECT_EQ(palette->GetPreferences().front().value, "1");
    palette->SetDisabled(false);
    // Enabling again stores 0 and keeps the key.
    EXPECT_EQ(PrefsHelper::GetInt("rider_10_1_IsDisabled", -1), 0);

    // A stored 2 also reads as disabled, so the reader must not compare with 1 alone.
    PrefsHelper::SetInt("rider_10_1_IsDisabled", 2);
    auto again = Palette<TexturePaletteItem>(1, 10, "Helmet");
    again->Init(&owner_);
    EXPECT_TRUE(again->IsDisabled());
}

TEST_F(PreferenceKeysTest, TexturePaletteAppliedValueIsNoneUntilSaved) {
    auto palette = Palette<TexturePaletteItem>(7, 10, "Helmet");
    palette->Init(&owner_);
    // Entry 0 is the disabled flag and entry 1 the applied texture, which stays empty until
    // SavePrefs stores the palette's own index.
    EXPECT_TRUE(palette->GetPreferences().at(1).value.empty());
    palette->SavePrefs();
    EXPECT_EQ(palette->GetPreferences().at(1).value, "7");
    EXPECT_EQ(PrefsHelper::GetInt(palette->AssignedTextureKey()), 7);
}

TEST_F(PreferenceKeysTest, UniqueListsShowPalettesToTheirPlayersOnly) {
    auto everybody = Palette<TexturePaletteItem>(1, 10, "Helmet");
    auto listed = Palette<TexturePaletteItem>(2, 11, "Helmet");
    listed->UniqueList = {"42"};
    auto anonymous = Palette<TexturePaletteItem>(3, 12, "Helmet");
    anonymous->UniqueList = {""};
    EXPECT_TRUE(everybody->IsVisible());
    EXPECT_FALSE(listed->IsVisible());
    EXPECT_TRUE(anonymous->IsVisible());
    // Visibility is worked out on each call from the current user id, so changing the id takes
    // effect without rebuilding the palettes.
    user_->id = 42;
    EXPECT_TRUE(listed->IsVisible());
    EXPECT_FALSE(anonymous->IsVisible());

    // A brand is visible through any style; a style through its first palette only.
    auto hidden = Palette<TexturePaletteItem>(4, 13, "Helmet");
    hidden->UniqueList = {"7"};
    // The second palette has no list and would be visible, but the first is reserved for player 7
    // while the user is 42, so the style as a whole is hidden.
    auto style = Style({hidden, Palette<TexturePaletteItem>(5, 13, "Helmet")}, &owner_);
    EXPECT_FALSE(style->IsVisible());
    CustomizableBrand brand{"Korvo", nullptr, {style, Style({everybody}, &owner_)}};
    EXPECT_TRUE(brand.IsVisible());
}

TEST_F(PreferenceKeysTest, HiddenRules) {
    // The last argument forces the item to stay hidden. While it holds, SetHidden(false) has no
    // effect; lifting it with SetAllwaysHidden(false) leaves the item hidden until
    // SetHidden(false) is called again. The order of the calls below therefore matters.
    CustomizableItem always(1, "Boots", "rider", "", true);
    always.SetHidden(false);
    EXPECT_TRUE(always.Hidden());
    always.SetAllwaysHidden(false);
    EXPECT_TRUE(always.Hidden());
    always.SetHidden(false);
    EXPECT_FALSE(always.Hidden());
    always.SetViewName("");
    EXPECT_EQ(always.ViewName(), "Boots");
}

TEST_F(PreferenceKeysTest, FloatsAreWrittenWithAPoint) {
    EXPECT_EQ(CustomizationPrefs::FloatText(0.5f), "0.5");
    EXPECT_EQ(CustomizationPrefs::FloatText(1.0f), "1");
    // As a float, 0.1 is really about 0.1000000015. The text must be the short form and not those
    // extra digits.
    EXPECT_EQ(CustomizationPrefs::FloatText(0.1f), "0.1");
}

}  // namespace
}  // namespace mx
