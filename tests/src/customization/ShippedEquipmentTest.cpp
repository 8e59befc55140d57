/*
 * Runs unpacking, dressing, tree building, download and replay keys against the shipped catalogue,
 * so the expected names, counts and prices are those of the content itself. The fixture has
 * already read the local catalogue when a test body starts, and Unpacked() then steps frames until
 * one equipment is delivered by id. Tests that attach palettes to an owner work on a clone of that
 * result. Changing the shipped content can therefore require changing the numbers here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/model/CustomizationTree.h"
#include "src/customization/prefs/CataloguePlayerRig.h"
#include "src/content/download/FileStoreClient.h"
#include "src/content/download/FileStoreSettings.h"
#include "src/replays/BestReplay.h"
#include "tests/support/Frames.h"
#include "tests/support/LocalBackend.h"
#include "src/customization/unpack/CustomizationUnpacker.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "tests/src/customization/ShippedCatalogueFixture.h"
#include "tests/src/customization/TreeBuilder.h"

namespace mx {
namespace {

using ShippedEquipmentTest = test::ShippedCatalogueFixture;

TEST_F(ShippedEquipmentTest, EveryShippedPaletteHasItsArt) {
    engine::LogCapture log;
    // This sprite is the mark of missing art: a brand or palette preview that equals it fell back
    // to the default. It has to be non-null for the comparisons below to show that.
    const auto defaultBrand = CustomizationUnpacker::GetDefaultBrand();
    ASSERT_NE(defaultBrand, nullptr);
    for (const std::string id : {"rider", "1975"}) {
        const CustomiztionControllerDTO dto = Unpacked(id);
        ASSERT_GE(dto.Brands.size(), 3u) << id;
        for (const BrandPreview& brand : dto.Brands) EXPECT_NE(brand.Sprite, defaultBrand) << brand.Name;
        // Collects pairs such as "Helmet/" plus a brand name from the palettes. The loops below
        // then require a pair for each slot and brand, so the rider's 5 slots with at least 3
        // brands need at least 15 pairs.
        std::set<std::string> brandsBySlot;
        for (const auto& palette : dto.TexturePaletteItems) {
            const std::string name = palette->Names.FullName();
            brandsBySlot.insert(palette->Names.ObjectName + "/" + palette->Names.BrandName);
            EXPECT_NE(palette->Maps.Diffuse, nullptr) << name;
            EXPECT_NE(palette->Maps.Normal, nullptr) << name;
            EXPECT_NE(palette->Maps.Occlusion, nullptr) << name;
            EXPECT_NE(palette->Maps.Metallic, nullptr) << name;
            EXPECT_NE(palette->Previews.PalettePreview, defaultBrand) << name;
        }
        const std::vector<std::string> slots =
            id == "rider" ? std::vector<std::string>{"Helmet", "Jersey", "Pants", "Boots", "Gloves"}
                          : std::vector<std::string>{"Plastics"};
        for (const std::string& slot : slots)
            for (const BrandPreview& brand : dto.Brands)
                EXPECT_TRUE(brandsBySlot.count(slot + "/" + brand.Name)) << id << " " << slot << " " << brand.Name;
        if (id == "1975") {
            EXPECT_EQ(dto.ColorPaletteItems.size(), 9u);
        }
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "")) << "an error while unpacking the shipped equipment";
}

TEST_F(ShippedEquipmentTest, AShippedPaletteDressesTheModelAndItsFreeStyleIsOwned) {
    // The DTO holds its palettes by shared pointer, so a plain copy would still point at the same
    // palette objects that Init() and AssignCustomization() act on.
    CustomiztionControllerDTO dto = Unpacked("rider").Clone();
    test::FakeOwner owner;
    // The model has a single part "Helmet" with one model of the same name, which is the pair
    // GetModel() asks for below.
    owner.root = MakeModel({{"Helmet", {"Helmet"}}});
    std::shared_ptr<TexturePaletteItem> helmet;
    // The loop does not stop at a match, so the last owned helmet palette is the one used.
    for (const auto& palette : dto.TexturePaletteItems)
        if (palette->Names.ObjectName == "Helmet" && palette->IsStyleBought()) helmet = palette;
    ASSERT_NE(helmet, nullptr);
    // Style() has to run before AssignCustomization(), because it calls Init() on the palette and
    // so gives it the owner whose model gets dressed.
    auto style = test::Style({helmet}, &owner);
    helmet->AssignCustomization();
    const auto* renderer =
        owner.root->GetModel("Helmet", "Helmet")->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(const_cast<engine::SkinnedMeshRenderer*>(renderer)->material()->GetTexture("_MainTex"),
              helmet->Maps.Diffuse);
    // The default of -1 keeps a missing key from passing as palette index 0.
    EXPECT_EQ(PrefsHelper::GetInt(helmet->AssignedTextureKey(), -1), helmet->PaletteIndex);
    // Owning the style does not clear its price: it still reports 300.
    EXPECT_EQ(style->Cost(), 300);
}

TEST_F(ShippedEquipmentTest, TheShippedCataloguesBuildTheirTrees) {
    CustomiztionControllerDTO rider = Unpacked("rider").Clone();
    test::FakeOwner riderOwner;
    std::vector<std::string> names;
    // The names are gathered in the order BuildAll() returns the items, so the comparison after
    // the loop checks order as well as content.
    for (const auto& item : CustomizationTree::BuildAll(rider, riderOwner)) {
        names.push_back(item->ItemName());
        // The butt patches are the first rider setup's: one brand, every patch owned.
        EXPECT_EQ(item->Brands.size(), item->ItemName() == "Buttpatch" ? 1u : 3u) << item->ItemName();
        EXPECT_FALSE(item->Hidden()) << item->ItemName();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Helmet", "Jersey", "Pants", "Boots", "Gloves", "Buttpatch"}));

    // Every shipped bike: its plastics, its engine with the four- and two-stroke styles (the four-stroke
    // free), its race kit of one brand (the stock kit free, the works one sold), then its frame colour.
    engine::LogCapture log;
    for (const std::string id : {"1975", "1980", "1985", "1990"}) {
        CustomiztionControllerDTO bike = Unpacked(id).Clone();
        test::FakeOwner bikeOwner;
        bikeOwner.id = id;
        bikeOwner.root = MakeModel({{"Plastics", {"Plastics"}}, {"Frame", {"Frame"}}});
        const auto items = CustomizationTree::BuildAll(bike, bikeOwner);
        // This has to stop the test on a wrong count, because items 1 and 3 are indexed directly
        // below.
        ASSERT_EQ(items.size(), 4u) << id;
        EXPECT_EQ(items[1]->ItemName(), "Engines_4_2_stroke");
        const auto& engines = items[1]->Brands[0].Styles;
        ASSERT_EQ(engines.size(), 2u);
        EXPECT_EQ(engines[0]->StyleName(), "Engine_4_stroke");
        EXPECT_EQ(engines[1]->StyleName(), "Engine_2_stroke");
        EXPECT_EQ(engines[0]->GetPalette(0)->StyleBought, 1);
        EXPECT_EQ(items[3]->ViewName(), "Frame colour");
        // The kit is looked up by name, not by position. The iterator is checked against end()
        // before it is dereferenced.
        const auto kit = std::find_if(items.begin(), items.end(), [](const auto& i) { return i->ItemName() == "MX"; });
        ASSERT_NE(kit, items.end()) << id;
        ASSERT_EQ((*kit)->Brands.size(), 1u);
        const auto& kits = (*kit)->Brands[0].Styles;
        ASSERT_EQ(kits.size(), 2u);
        EXPECT_EQ(kits[0]->StyleName(), "Stock");
        EXPECT_TRUE(kits[0]->IsBought());
        // The works kit must stay locked on a fresh profile, which shows that the stock kit's
        // ownership does not spread to its neighbour in the same brand.
        EXPECT_FALSE(kits[1]->IsBought());
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
}

TEST_F(ShippedEquipmentTest, TheLocalBackendServesTheCatalogueAndTheDownloadReplacesTheLocalCopy) {
    backend::BackendOptions options;
    // The server hands out the game's own streaming assets, so the download is tested with the
    // shipped files and needs no outside network.
    options.content_folder = engine::Application::streamingAssetsPath();
    auto server = test::StartLocalBackend(folder_, options);
    // Port 0 means the server did not start. Stopping here avoids building an address that nothing
    // answers and waiting out the frames below.
    ASSERT_NE(server->Port(), 0) << server->LastError();
    FileStoreSettings fileStore;
    fileStore.baseUrl = "http://127.0.0.1:" + std::to_string(server->Port()) + "/files";
    FileStoreSettings::Set(fileStore);
    // The key must be absent at first, because its appearance is the sign the wait below uses for
    // a finished download.
    ASSERT_FALSE(PrefsHelper::HasKey("mx_shop_v2"));
    holder_->Download();
    EXPECT_TRUE(test::PumpFramesNetworkFree(
        *runtime_, [] { return PrefsHelper::HasKey("mx_shop_v2"); }, 600));
    EXPECT_NE(holder_->Local().GetEquipById("1975"), nullptr);
    // The client is shut down before the server it talks to. The settings were set through a
    // static call and would outlive this test, so they are reset last to keep the local address
    // from reaching later tests.
    FileStoreClient::Kill();
    server->Stop();
    FileStoreSettings::Reset();
}

TEST_F(ShippedEquipmentTest, APostedReplayCarriesThePlayersStoredChoices) {
    // The first call for the rider and for the bike returns null but starts the conversion. Both
    // are asked before the frames are stepped, so the 30 frames serve both.
    CataloguePlayerRig rig;
    // Not unpacked yet: asked for, and there once the conversion ran.
    EXPECT_EQ(rig.RiderCustomizeController(), nullptr);
    EXPECT_EQ(rig.BikeCustomizeController(), nullptr);
    for (int i = 0; i < 30; ++i) runtime_->Step(1.0f / 60.0f);
    const ICustomizePrefsSource* rider = rig.RiderCustomizeController();
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(rig.BikeCustomizeController(), nullptr);

    // The choices are stored as integers, while GetCustomizePrefs() returns text: the stored 2 is
    // read back as "2".
    PrefsHelper::SetInt("rider_1100__Brand_applied", 2);
    PrefsHelper::SetInt("rider_1100__Style_applied", 1);
    PrefsHelper::SetInt("rider_1100__EndPoint_applied", 0);
    PrefsHelper::SetInt("rider_11000_Assigned_textures", 11000);
    const auto keys = BestReplay::GetCustomizePrefs(rig.RiderCustomizeController());
    EXPECT_EQ(keys.at("rider_1100__Brand_applied"), "2");
    // This test stores nothing under this key, and at() throws on a missing one, so a choice
    // without a stored value must still be listed.
    EXPECT_EQ(keys.at("rider_MxFmxDetails"), "");
    EXPECT_EQ(keys.count("rider_1100_11000_Assigned_textures"), 1u);
    // These two lines pin the spelling of the colour key: the number 2100 has to appear twice
    // after the bike's id, and the form with a single 2100 must not be produced.
    EXPECT_EQ(BestReplay::GetCustomizePrefs(rig.BikeCustomizeController()).count("1975_2100_Assigned_r"), 0u);
    EXPECT_EQ(BestReplay::GetCustomizePrefs(rig.BikeCustomizeController()).count("1975_2100_2100_Assigned_r"), 1u);
}

}  // namespace
}  // namespace mx
