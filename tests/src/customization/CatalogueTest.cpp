/*
 * Takes the shop catalogue from JSON text through its records to the holder the game reads it
 * from. One embedded catalogue is decoded, looked up and written back; then copies of it reach the
 * holder as a server event or from a stored preference. The tests on the holder fetch it before
 * they raise an event, and they step the engine before they look at what was read from or written
 * to the preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/json/JsonText.h"
#include "src/content/JsonSaveLoad.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/customization/CustomizationFixture.h"

namespace mx {
namespace {

// Packs the odd shapes the reader has to take: an empty EquipId, an extra key, null for a list and
// for strings, and an empty string beside a null one. The tests count on its two bikes and on
// default_korvo being named twice.
constexpr const char* kCatalogue = R"({
  "EquipObjects": [
    {"EquipId": "", "Brands": [{"Id": 1, "Name": "Ghost", "BundleName": "b0", "Weight": 0}]},
    {"EquipId": "rider", "Unknown": 5,
     "SpecialModels": [{"RootName": "Helmet", "PartName": "Halo", "UniqueList": ["42"]}],
     "EquipPairs": [{"MainName": "Gloves", "PairNames": null}],
     "Brands": [{"Id": 1, "Name": "Korvo", "BundleName": "default_korvo", "Weight": 2},
                {"Id": 2, "Name": "Dustline", "BundleName": null, "Weight": 1}],
     "EquipTypes": [{"Id": 3, "Name": "Helmet", "ViewName": null, "Weight": 1, "Hidden": 0}],
     "Equipments": [
       {"Id": 10, "Name": "Stripe", "BundleName": "default_korvo", "Type": 3, "Brand": 1, "ColorPalette": null},
       {"Id": 11, "Name": "Plain", "BundleName": "equip_pack", "Type": 3, "Brand": 2, "ColorPalette": "",
        "PaintedModels": null, "Groups": ["MxDetails"]}]}
  ],
  "Bikes": [{"Id": "1975", "Cost": 0, "Unlocked": 1, "isAlwaysBought": true},
            {"Id": "1980", "Cost": 900, "CostCategory": 1, "isNew": true}]
})";

class CatalogueTest : public test::CustomizationFixture {
protected:
    // A failed decode is recorded as a failure and an empty catalogue is returned, so the caller
    // never reads an empty optional.
    static ShopDTO Read(const char* text = kCatalogue) {
        auto shop = JsonSaveLoad::JsonDecode<ShopDTO>(text);
        EXPECT_TRUE(shop.has_value());
        return shop.value_or(ShopDTO{});
    }
    void Advance(float seconds) {
        // One second is about 60 frames; rounding in the float sum can shift that by one, so no
        // test should count on the exact number.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) runtime_->Step(1.0f / 60.0f);
    }
};

TEST_F(CatalogueTest, RecordsReadAndLookUp) {
    const ShopDTO shop = Read();
    EXPECT_EQ(shop.GetEquipById(""), nullptr);
    // 1975 is the id of a bike, and bikes are not found among the equipment records.
    EXPECT_EQ(shop.GetEquipById("1975"), nullptr);
    const CustomizatorDTO* rider = shop.GetEquipById("rider");
    ASSERT_NE(rider, nullptr);
    // Four BundleName fields give three names: the null one of brand 2 adds nothing, while the
    // repeated default_korvo stays.
    EXPECT_EQ(rider->GetAllBundles(), (std::vector<std::string>{"default_korvo", "default_korvo", "equip_pack"}));
    EXPECT_EQ(rider->GetSpecialModels("42").size(), 1u);
    EXPECT_TRUE(rider->GetSpecialModels("7").empty());
    EXPECT_TRUE(rider->EquipPairs[0].PairNames.empty());
    // Null and the empty string have to stay apart: the first means no colour palette, the second
    // is a present but empty value.
    EXPECT_FALSE(rider->Equipments[0].ColorPalette.has_value());
    EXPECT_EQ(rider->Equipments[1].ColorPalette, std::optional<std::string>(""));
    ASSERT_NE(shop.GetBikeById("1980"), nullptr);
    EXPECT_EQ(shop.GetBikeById("1980")->CostCategory, 1);

    // Written back with every field, nulls included, and read the same.
    const std::string text = engine::json::JsonText::ToJson(shop);
    EXPECT_NE(text.find("\"ColorPalette\":null"), std::string::npos);
    const ShopDTO again = Read(text.c_str());
    // Comparing the two texts covers each written field without needing an equality operator on
    // the records.
    EXPECT_EQ(engine::json::JsonText::ToJson(again), text);
}

TEST_F(CatalogueTest, AServerCopyBeforeTheLocalReadWinsAndIsStored) {
    LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Instance();
    ASSERT_EQ(holder, LoadedEquipmentsJson::Registered());
    EXPECT_FALSE(holder->Initialized);
    ShopDTO server = Read();
    // One bike instead of two marks this copy, so the count after Advance shows whether a later
    // local read has replaced it.
    server.Bikes.resize(1);
    EventManager::Instance().Invoke(LoadServerSuccess(&server));
    EXPECT_TRUE(holder->Initialized);
    Advance(1.0f);
    EXPECT_EQ(holder->Local().Bikes.size(), 1u);
    EXPECT_EQ(holder->GetAllBundles("rider").size(), 3u);
    EXPECT_TRUE(holder->GetAllBundles("2020").empty());
    ASSERT_TRUE(PrefsHelper::HasKey("mx_shop_v2"));

    // A copy: changing it leaves the catalogue alone.
    auto bike = holder->GetBike("1975");
    ASSERT_TRUE(bike.has_value());
    bike->Cost = 5;
    EXPECT_EQ(holder->GetBike("1975")->Cost, 0);

    // The next start reads the stored copy.
    Restart();
    // The earlier holder belongs to the runtime that Restart ended, so it must be fetched anew.
    LoadedEquipmentsJson* next = LoadedEquipmentsJson::Instance();
    Advance(1.0f);
    ASSERT_TRUE(next->Initialized);
    EXPECT_EQ(next->Local().Bikes.size(), 1u);
}

TEST_F(CatalogueTest, AFailedDownloadKeepsTheCopyInUse) {
    // Stored before the holder is fetched, so that its local read finds this text.
    PrefsHelper::SetString("mx_shop_v2", kCatalogue);
    LoadedEquipmentsJson* holder = LoadedEquipmentsJson::Instance();
    Advance(1.0f);
    ASSERT_TRUE(holder->Initialized);
    // A null catalogue is how a failed download arrives; both bikes must still be there
    // afterwards.
    EventManager::Instance().Invoke(LoadServerSuccess(nullptr));
    EXPECT_EQ(holder->Local().Bikes.size(), 2u);
}

}  // namespace
}  // namespace mx
