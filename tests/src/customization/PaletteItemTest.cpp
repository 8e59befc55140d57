/*
 * Checks what a palette does to a model's material and visible part, and how its choice is stored
 * and read back. The fixture supplies an owner whose model has a Helmet slot with two parts and a
 * Frame slot with one. A test builds a palette, ties it to the owner with Init and then assigns,
 * previews, saves or clones it. Preference keys begin with the owner's id, so tests that store
 * under another prefix change the id before Init.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/customization/CustomizationFixture.h"
#include "tests/src/customization/TreeBuilder.h"

namespace mx {
namespace {

using test::Palette;

class PaletteItemTest : public test::CustomizationFixture {
protected:
    void SetUp() override {
        CustomizationFixture::SetUp();
        owner_.root = MakeModel({{"Helmet", {"Helmet_A", "Helmet_B"}}, {"Frame", {"Frame"}}});
    }
    // Slot and part must exist, as nothing in the chain is checked for null. The reference is good
    // only as long as the renderer keeps that material.
    engine::Material& MaterialOf(const std::string& slot, const std::string& part) {
        return *owner_.root->GetModel(slot, part)
                    ->gameObject()
                    ->GetComponent<engine::SkinnedMeshRenderer>()
                    ->material();
    }
    bool Shown(const std::string& slot, const std::string& part) {
        return owner_.root->GetModel(slot, part)->gameObject()->activeSelf();
    }
    // Palettes are given this owner's address. As a fixture member it outlives the palettes that a
    // test body creates.
    test::FakeOwner owner_;
};

TEST_F(PaletteItemTest, TexturePaletteSetsItsMapsAndShowsItsPart) {
    auto palette = Palette<TexturePaletteItem>(1, 10, "Helmet", "Helmet_B");
    palette->Maps.Diffuse = engine::Texture2D::Create(2, 2);
    palette->Maps.Normal = engine::Texture2D::Create(2, 2);
    palette->Init(&owner_);
    ASSERT_TRUE(palette->Assign());
    engine::Material& material = MaterialOf("Helmet", "Helmet_B");
    EXPECT_TRUE(material.IsKeywordEnabled("_NORMALMAP"));
    // Without a metallic map the keyword stays off, and the map is set to nothing.
    EXPECT_FALSE(material.IsKeywordEnabled("_METALLICGLOSSMAP"));
    EXPECT_EQ(material.GetTexture("_MainTex"), palette->Maps.Diffuse);
    EXPECT_EQ(material.GetTexture("_MetallicGlossMap"), nullptr);
    EXPECT_TRUE(Shown("Helmet", "Helmet_B"));
    EXPECT_FALSE(Shown("Helmet", "Helmet_A"));

    auto none = Palette<TexturePaletteItem>(2, 10, "Helmet", "Helmet_A");
    // This name makes the palette clear the maps: the part is still shown, but the main texture
    // ends up null although Maps.Diffuse is set.
    none->Names.PaletteName = "none";
    none->Maps.Diffuse = engine::Texture2D::Create(2, 2);
    none->Init(&owner_);
    ASSERT_TRUE(none->Assign());
    EXPECT_TRUE(Shown("Helmet", "Helmet_A"));
    EXPECT_FALSE(MaterialOf("Helmet", "Helmet_A").IsKeywordEnabled("_NORMALMAP"));
    EXPECT_EQ(MaterialOf("Helmet", "Helmet_A").GetTexture("_MainTex"), nullptr);
}

TEST_F(PaletteItemTest, MissingPartIsLoggedAndFails) {
    engine::LogCapture log;
    auto palette = Palette<TexturePaletteItem>(1, 10, "Helmet", "Helmet_X");
    palette->Init(&owner_);
    // A missing part is an ordinary failure, reported by the return value and a log line that
    // names slot and part.
    EXPECT_FALSE(palette->Assign());
    EXPECT_TRUE(log.Contains("SkinnedMeshRenderer Helmet Helmet_X not Found"));
}

TEST_F(PaletteItemTest, ModelPaletteShowsItselfAtInitOnlyWhenItsOwnIndexIsStored) {
    // Helmet_A is shown explicitly, so the checks after Init can tell that a foreign index changed
    // nothing.
    owner_.root->SetActive("Helmet", "Helmet_A");
    PrefsHelper::SetInt("rider_20_6_Assigned_model", 5);  // another palette's index under this one's key
    Palette<ModelPaletteItem>(6, 20, "Helmet", "Helmet_B")->Init(&owner_);
    EXPECT_TRUE(Shown("Helmet", "Helmet_A"));
    EXPECT_FALSE(Shown("Helmet", "Helmet_B"));

    // Now the stored number equals the palette's own index 6, and Init alone switches the helmet
    // without a call to Assign.
    PrefsHelper::SetInt("rider_20_6_Assigned_model", 6);
    auto own = Palette<ModelPaletteItem>(6, 20, "Helmet", "Helmet_B");
    own->Init(&owner_);
    EXPECT_TRUE(Shown("Helmet", "Helmet_B"));
    EXPECT_FALSE(Shown("Helmet", "Helmet_A"));
    EXPECT_EQ(own->GetPreferences().at(1).value, "6");
}

TEST_F(PaletteItemTest, ColourPaletteTakesTheStoredColourOnlyWhenAllFourChannelsAreStored) {
    // Set before Init, because the palette falls back on the material's present colour when no
    // complete colour is stored.
    MaterialOf("Frame", "Frame").set_color(engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    PrefsHelper::SetFloat("1975_30_30_Assigned_r", 1.0f);
    PrefsHelper::SetFloat("1975_30_30_Assigned_g", 0.0f);
    PrefsHelper::SetFloat("1975_30_30_Assigned_b", 0.0f);
    owner_.id = "1975";
    auto partial = Palette<ColorPaletteItem>(30, 30, "Frame");
    partial->Init(&owner_);
    // Red is stored as 1 but alpha is missing, so the stored part is ignored as a whole and the
    // material's 0.2 remains.
    EXPECT_FLOAT_EQ(partial->Color().r, 0.2f);
    // Entries 1 to 4 are the red, green, blue and alpha channels; they carry no values while the
    // colour is incomplete.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_TRUE(partial->GetPreferences()[i].value.empty());

    PrefsHelper::SetFloat("1975_30_30_Assigned_a", 1.0f);
    // A new palette is needed because stored colours are read during Init. This one also passes
    // its colour to the material, whose green goes from 0.3 to 0.
    auto full = Palette<ColorPaletteItem>(30, 30, "Frame");
    full->Init(&owner_);
    EXPECT_FLOAT_EQ(full->Color().r, 1.0f);
    EXPECT_FLOAT_EQ(MaterialOf("Frame", "Frame").color().g, 0.0f);
    EXPECT_EQ(full->GetPreferences()[1].value, "1");
}

TEST_F(PaletteItemTest, ColourIsSavedWithAPointAndReadFromEitherFormat) {
    owner_.id = "1975";
    auto palette = Palette<ColorPaletteItem>(31, 31, "Frame");
    palette->Init(&owner_);
    // Quarters and halves are exact in binary, so the expected texts do not depend on rounding.
    palette->SetPreviewColor(engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    palette->SavePrefs();
    const std::vector<Preference> prefs = palette->GetPreferences();
    EXPECT_EQ(prefs[1].value, "0.25");
    EXPECT_EQ(prefs[3].value, "0.75");
    EXPECT_EQ(prefs[1].Type, PreferenceType::Float);

    // An opponent's keys written on a device with a comma, and on one with a point.
    for (const char* text : {"0,5", "0.5"}) {
        PrefsHelper::SetCustom(std::map<std::string, std::string>{{"1975_31_31_Assigned_r", text},
                                                                  {"1975_31_31_Assigned_g", text},
                                                                  {"1975_31_31_Assigned_b", text},
                                                                  {"1975_31_31_Assigned_a", "1"}});
        // The copy has the same model and id, and only the ghost flag sends its reads to the
        // custom keys. Red and blue were saved above as 0.25 and 0.75, so reading 0.5 proves the
        // source; green was 0.5 in both places and would prove nothing.
        test::FakeOwner ghost = owner_;
        ghost.ghost = true;
        auto dressed = Palette<ColorPaletteItem>(31, 31, "Frame");
        dressed->Init(&ghost);
        EXPECT_FLOAT_EQ(dressed->Color().r, 0.5f) << text;
        EXPECT_FLOAT_EQ(dressed->Color().b, 0.5f) << text;
    }
}

TEST_F(PaletteItemTest, ColourPreviewKeepsTheColourFromBeforeTheFirstPreview) {
    auto palette = Palette<ColorPaletteItem>(32, 32, "Frame");
    MaterialOf("Frame", "Frame").set_color(engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    palette->Init(&owner_);
    // Without a preview there is nothing to go back to, and the call reports that with false.
    EXPECT_FALSE(palette->SetLastColor());
    palette->SetPreviewColor(engine::Color(1, 0, 0, 1));
    palette->SetPreviewColor(engine::Color(0, 1, 0, 1));
    // The first preview remembers 0.1 and the second must not replace it. If it did, going back
    // would give the red of the first preview, with r at 1.
    ASSERT_TRUE(palette->SetLastColor());
    EXPECT_FLOAT_EQ(palette->Color().r, 0.1f);
    EXPECT_TRUE(palette->LastColor().has_value());
    // Going back does not forget the remembered colour; that takes this separate call.
    palette->ResetLastColor();
    EXPECT_FALSE(palette->LastColor().has_value());
}

TEST_F(PaletteItemTest, ClonesShareArtButNotTheirController) {
    auto palette = Palette<TexturePaletteItem>(1, 10, "Helmet", "Helmet_A");
    palette->Maps.Diffuse = engine::Texture2D::Create(2, 2);
    palette->Init(&owner_);
    // Disabled before cloning, so the check below shows that the flag is not carried over.
    palette->SetDisabled(true);
    auto clone = palette->Clone();
    // The clone belongs to no owner yet and needs its own Init before it can be used on a model.
    EXPECT_EQ(clone->Controller(), nullptr);
    EXPECT_FALSE(clone->IsDisabled());
    EXPECT_EQ(static_cast<TexturePaletteItem&>(*clone).Maps.Diffuse, palette->Maps.Diffuse);
    EXPECT_EQ(clone->Names.FullName(), "Helmet_Korvo_Style10_P1");
}

}  // namespace
}  // namespace mx
