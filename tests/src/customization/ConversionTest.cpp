/*
 * Converts an equipment record into the catalogue a controller is built from, using real bundles
 * packed for the test. The conversion reads palette texts out of the bundles, joins each palette
 * through EquipFk to its equipment and so to a slot and a brand, and finds its pictures by name.
 * The bundles have to be written and listed as current before it starts, and it runs as a
 * coroutine that hands its result to a callback. The holder adds a cache on top, from which later
 * requests for the same controller are served.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Png.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/Files.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/catalogue/ShopDTO.h"
#include "src/customization/unpack/CustomizationUnpacker.h"
#include "src/customization/unpack/DTOConverter.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/SteproutineHelper.h"
#include "tests/src/customization/CustomizationFixture.h"
#include "tools/bundler/src/ContentBundler.h"

namespace mx {
namespace {

// Palette 3 points to equipment 99, which the record lacks, so it has to be dropped. Palette 2
// names an albedo of its own in place of the one its texture name would give. TexurePaletteItems
// is the spelling the reader looks for; under another one the texture palettes would not be found.
constexpr const char* kPalettes = R"({"TexurePaletteItems": [
    {"Id": 1, "EquipFk": 10, "Name": "Red", "TextureName": "red"},
    {"Id": 2, "EquipFk": 11, "Name": "Blue", "TextureName": "blue", "Albedo": "special_albedo"},
    {"Id": 3, "EquipFk": 99, "Name": "Lost", "TextureName": "red"}],
  "ModelPaletteItems": [{"Id": 4, "EquipFk": 12, "Name": "Visor", "TextureName": "visor"}]})";

class ConversionTest : public test::CustomizationFixture {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_->Step(1.0f / 60.0f);
    }

    // The bundle catalogue lists these bundles as current.
    void CurrentBundles(const std::vector<std::string>& names) {
        GameContentDTO content;
        int id = 1;
        for (const std::string& name : names) {
            SceneBundle entry;
            entry.Id = id++;
            entry.Name = name;
            entry.LoadGroup = "main3";
            entry.Version = 1;
            // This is what makes the entry count as current; a bundle that is not listed at all
            // counts as not updated.
            entry.IsNotUpdated = false;
            content.SceneBundles->Bundles.push_back(entry);
        }
        // Fetched before the event is raised, so that it is there to receive it.
        LoadedBundlesJson* holder = LoadedBundlesJson::Instance();
        ASSERT_NE(holder, nullptr);
        EventManager::Instance().Invoke(LoadLocalSuccess(&content));
        ASSERT_TRUE(holder->Initialized());
    }

    // A bundle in the persistent folder, as a download leaves it: texts and small pictures.
    void Bundle(const std::string& name, const std::map<std::string, std::string>& texts,
                const std::vector<std::string>& pictures) {
        const auto source = folder_ / ("src_" + name);
        for (const auto& [file, text] : texts) ASSERT_TRUE(engine::storage::Files::WriteAllText(source / file, text));
        // One red pixel serves for all pictures, so the tests tell them apart by name and never by
        // content.
        engine::codec::RgbaTexture pixel{1, 1, {255, 0, 0, 255}};
        const auto png = engine::codec::Png::Encode(pixel);
        ASSERT_TRUE(png.ok());
        for (const auto& picture : pictures) {
            // An ofstream creates no folders, so the texts written above must already have made
            // this one; a bundle therefore needs at least one text. The stream closes at the end
            // of each round, which leaves the files complete before the build reads them.
            std::ofstream out(source / (picture + ".png"), std::ios::binary);
            out.write(reinterpret_cast<const char*>(png.value().data()),
                      static_cast<std::streamsize>(png.value().size()));
        }
        tools::bundler::BundleBuildReport report;
        // A failed ASSERT leaves only this helper, not the test that called it. It also compiles
        // only in a function returning void, which is why the helpers with a result use EXPECT.
        ASSERT_TRUE(
            tools::bundler::BuildBundle(source, Persistent() / "assetbundles/android/levels" / name, {}, report))
            << (report.errors.empty() ? "" : report.errors.front());
    }

    // Runs a conversion to its end: the delivered catalogue, none when nothing came.
    std::optional<CustomiztionControllerDTO> Convert(const CustomizatorDTO& record) {
        // Stays empty unless the callback runs, which tells a conversion that delivered nothing
        // from one that delivered an empty catalogue.
        std::optional<CustomiztionControllerDTO> delivered;
        const engine::Coroutine run =
            SteproutineHelper::Instance()->StartCoroutine(DTOConverter::GetCustomizationController(
                record, [&delivered](CustomiztionControllerDTO dto) { delivered = std::move(dto); }));
        // At most 30 frames, so a conversion that never ends fails the next check instead of
        // hanging.
        for (int i = 0; i < 30 && run.isRunning(); ++i) Step();
        EXPECT_FALSE(run.isRunning());
        return delivered;
    }

    // The helmet record: slot weights 3, 1, 2; equipment 13 names an unknown slot, 14 an unknown brand.
    static CustomizatorDTO Record() {
        // Equipments 10 and 11 share slot and brand but come from different bundles, 14 and 15
        // have a colour and no bundle, and 16 names a bundle whose file is absent. Fender and Seat
        // both weigh 1, which tests the order of equals.
        auto record = JsonSaveLoad::JsonDecode<CustomizatorDTO>(R"({"EquipId": "1975",
          "EquipPairs": [{"MainName": "Plastics", "PairNames": ["Fender"]}],
          "Brands": [{"Id": 1, "Name": "Korvo", "BundleName": "korvo", "Weight": 2},
                     {"Id": 2, "Name": "Nobody", "BundleName": "", "Weight": 1}],
          "EquipTypes": [{"Id": 1, "Name": "Plastics", "Weight": 3}, {"Id": 2, "Name": "Fender", "Weight": 1},
                         {"Id": 3, "Name": "Frame", "Weight": 2}, {"Id": 4, "Name": "Seat", "Weight": 1}],
          "Equipments": [
            {"Id": 10, "Name": "Stripe", "BundleName": "korvo", "Type": 1, "Brand": 1, "Cost": 40},
            {"Id": 11, "Name": "Plain", "BundleName": "default_korvo", "Type": 1, "Brand": 1},
            {"Id": 12, "Name": "Visor", "BundleName": "korvo", "ModelName": "Visor", "Type": 2, "Brand": 1},
            {"Id": 13, "Name": "Odd", "BundleName": "korvo", "Type": 77, "Brand": 1},
            {"Id": 14, "Name": "Paint", "BundleName": "", "Type": 3, "Brand": 9, "ColorPalette": "#00FF00"},
            {"Id": 15, "Name": "White", "BundleName": "", "Type": 3, "Brand": 1, "ColorPalette": ""},
            {"Id": 16, "Name": "Gone", "BundleName": "missing", "Type": 1, "Brand": 1}]})");
        EXPECT_TRUE(record.has_value());
        return record.value_or(CustomizatorDTO{});
    }

    void Bundles() {
        // The gaps are deliberate: red has no metallic map, and blue has neither an albedo of its
        // own name nor a preview.
        Bundle("korvo", {{"palette_items_1975.json", kPalettes}},
               {"map_red_albedo", "map_red_ao", "map_red_normal", "palette_preview_red", "special_albedo",
                "map_blue_ao", "map_blue_metallic", "map_blue_normal", "BrandPreviewKorvo"});
        Bundle("default_korvo",
               {{"palette_items_1975.json",
                 R"({"TexurePaletteItems": [{"Id": 5, "EquipFk": 11, "Name": "none", "TextureName": "plain"}]})"}},
               {});
        // "missing" is current in the catalogue but its file is not there.
        CurrentBundles({"korvo", "default_korvo", "missing"});
    }
};

TEST_F(ConversionTest, ACatalogueWithAnUnknownSlotOrAMissingBundleLogsAndKeepsTheRest) {
    Bundles();
    // Checked first because the comparisons with the default picture below would also hold between
    // two null pointers.
    ASSERT_NE(CustomizationUnpacker::GetDefaultBrand(), nullptr);
    // Has to exist before the conversion starts in order to catch its messages.
    engine::LogCapture log;
    const auto dto = Convert(Record());
    ASSERT_TRUE(dto.has_value());
    EXPECT_TRUE(log.Contains("equipment 13 names no brand or slot"));
    EXPECT_TRUE(log.Contains("Get json palette_items_1975 from AssetBundle"));

    // The "default_" bundle's palettes come first; the palette of an unknown equipment is dropped.
    std::vector<int> indexes;
    for (const auto& palette : dto->TexturePaletteItems) indexes.push_back(palette->PaletteIndex);
    // Palette 5 leads although the record names korvo first; 1 and 2 follow in the order of
    // korvo's text.
    EXPECT_EQ(indexes, (std::vector<int>{5, 1, 2}));
    const TexturePaletteItem& red = *dto->TexturePaletteItems[1];
    // The full name joins slot, brand, equipment and palette, and the cost checked next is that of
    // equipment 10.
    EXPECT_EQ(red.Names.FullName(), "Plastics_Korvo_Stripe_Red");
    EXPECT_EQ(red.StyleCost, 40);
    ASSERT_NE(red.Maps.Diffuse, nullptr);
    // A map the bundle lacks stays null and is not replaced, unlike a preview.
    EXPECT_EQ(red.Maps.Metallic, nullptr);
    EXPECT_EQ(red.Previews.PalettePreview->name(), "palette_preview_red");
    // Its own albedo, and the other maps of its texture name.
    const TexturePaletteItem& blue = *dto->TexturePaletteItems[2];
    EXPECT_EQ(blue.Maps.Diffuse->name(), "special_albedo");
    EXPECT_NE(blue.Maps.Metallic, nullptr);
    // Without its preview: the default brand picture.
    EXPECT_EQ(blue.Previews.PalettePreview, CustomizationUnpacker::GetDefaultBrand());
    ASSERT_EQ(dto->ModelPaletteItems.size(), 1u);
    // Model palette 4 belongs to equipment 12, whose Type 2 is the Fender slot.
    EXPECT_EQ(dto->ModelPaletteItems[0]->Names.ObjectName, "Fender");

    // Slots and brands by weight, equal weights in record order.
    std::vector<std::string> slots;
    for (const EquipType& slot : dto->EquipTypes) slots.push_back(slot.Name);
    // The weights are 1, 1, 2 and 3. Fender stands before Seat only because the record lists it
    // first, so a sort that is not stable could break this.
    EXPECT_EQ(slots, (std::vector<std::string>{"Fender", "Seat", "Frame", "Plastics"}));
    ASSERT_EQ(dto->Brands.size(), 2u);
    // Nobody weighs 1 and comes before Korvo with 2; it names no bundle and so gets the default
    // picture.
    EXPECT_EQ(dto->Brands[0].Sprite, CustomizationUnpacker::GetDefaultBrand());
    EXPECT_EQ(dto->Brands[1].Sprite->name(), "BrandPreviewKorvo");
    ASSERT_EQ(dto->EquipPairs.size(), 1u);
    EXPECT_EQ(dto->EquipPairs[0].PairNames, std::vector<std::string>{"Fender"});

    // Colour palettes also for an unknown brand; an empty colour is white.
    ASSERT_EQ(dto->ColorPaletteItems.size(), 2u);
    // Equipment 14 names brand 9, which does not exist: its palette is kept with an empty brand
    // name, while the unknown slot of equipment 13 costs that one its place.
    EXPECT_EQ(dto->ColorPaletteItems[0]->Names.BrandName, "");
    // #00FF00 gives green 1 and red 0.
    EXPECT_FLOAT_EQ(dto->ColorPaletteItems[0]->Color().g, 1.0f);
    EXPECT_FLOAT_EQ(dto->ColorPaletteItems[0]->Color().r, 0.0f);
    EXPECT_FLOAT_EQ(dto->ColorPaletteItems[1]->Color().r, 1.0f);
    EXPECT_EQ(dto->ColorPaletteItems[1]->Names.PaletteName, "dis");

    // Every bundle the conversion opened is given back.
    EXPECT_EQ(BundleUnpacker::OpenCount("korvo"), 0);
}

TEST_F(ConversionTest, NothingIsDeliveredWhileABundleIsNotCurrent) {
    Bundles();
    CustomizatorDTO record = Record();
    // One bundle that is not listed as current is enough to hold back the whole result. The
    // record's bundle named missing does not do so, because it is listed and only its file is
    // absent.
    record.Equipments[0].BundleName = "korvo_v2";
    LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Instance();
    ShopDTO shop;
    shop.EquipObjects.push_back(record);
    EventManager::Instance().Invoke(LoadServerSuccess(&shop));
    // This check takes only an id, so the record must first reach the holder through the event
    // above; Convert is handed the record directly.
    EXPECT_TRUE(CustomizationUnpacker::AnyEquipBundleNotUpdated("1975"));
    EXPECT_FALSE(Convert(record).has_value());
    // An empty record delivers nothing either, so a caller cannot count on its callback being run.
    EXPECT_FALSE(Convert(CustomizatorDTO{}).has_value());
    (void)holder;
}

TEST_F(ConversionTest, TheHolderCachesOneConversionPerControllerAndHandsOutCopies) {
    Bundles();
    LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Instance();
    ShopDTO shop;
    shop.EquipObjects.push_back(Record());
    EventManager::Instance().Invoke(LoadServerSuccess(&shop));
    std::vector<CustomiztionControllerDTO> delivered;
    auto keep = [&delivered](CustomiztionControllerDTO dto) { delivered.push_back(std::move(dto)); };
    const engine::Coroutine first = holder->StartCoroutine(holder->GetCustomiztionController("1975", keep));
    for (int i = 0; i < 30 && first.isRunning(); ++i) Step();
    ASSERT_EQ(delivered.size(), 1u);
    holder->StartCoroutine(holder->GetCustomiztionController("1975", keep));
    // No frame is stepped after the second start: the cached result is delivered within
    // StartCoroutine itself.
    ASSERT_EQ(delivered.size(), 2u);
    // The palettes are separate objects, so changing one delivery leaves the other and the cache
    // alone. The maps are shared, as the next line shows, so a change to a texture would be seen
    // in both.
    EXPECT_NE(delivered[0].TexturePaletteItems[0], delivered[1].TexturePaletteItems[0]);
    EXPECT_EQ(delivered[0].TexturePaletteItems[0]->Maps.Diffuse, delivered[1].TexturePaletteItems[0]->Maps.Diffuse);
    holder->ClearCash();
    EXPECT_FALSE(holder->GetCustomiztionControllerCache("1975").has_value());
}

}  // namespace
}  // namespace mx
