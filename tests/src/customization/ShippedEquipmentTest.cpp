#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/LogCapture.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/unpack/CustomizationUnpacker.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "tests/src/customization/CustomizationFixture.h"
#include "tests/src/customization/TreeBuilder.h"

namespace mx {
namespace {

// The catalogue and the equipment bundles we ship, as a first run finds them.
class ShippedEquipmentTest : public test::CustomizationFixture {
protected:
    void SetUp() override {
        CustomizationFixture::SetUp();
        // The shipped bundle catalogue, every entry found current.
        auto content = JsonSaveLoad::LoadStreamingFileContainer<GameContentDTO>("json/mx_content");
        ASSERT_TRUE(content.has_value() && content->SceneBundles.has_value());
        for (SceneBundle& entry : content->SceneBundles->Bundles) entry.IsNotUpdated = false;
        LoadedBundlesJson::Instance();
        EventManager::Instance().Invoke(LoadLocalSuccess(&*content));
        holder_ = LoadedEquipmentsJson::Instance();
        for (int i = 0; i < 70; ++i) runtime_->Step(1.0f / 60.0f);
        ASSERT_TRUE(holder_->Initialized);
    }

    CustomiztionControllerDTO Unpacked(const std::string& id) {
        std::optional<CustomiztionControllerDTO> delivered;
        const engine::Coroutine run = holder_->StartCoroutine(
            holder_->GetCustomiztionController(id, [&](CustomiztionControllerDTO dto) { delivered = std::move(dto); }));
        for (int i = 0; i < 30 && run.isRunning(); ++i) runtime_->Step(1.0f / 60.0f);
        EXPECT_TRUE(delivered.has_value()) << id;
        return delivered.value_or(CustomiztionControllerDTO{});
    }

    LoadedEquipmentsJson* holder_ = nullptr;
};

TEST_F(ShippedEquipmentTest, EveryShippedPaletteHasItsArt) {
    engine::LogCapture log;
    const auto defaultBrand = CustomizationUnpacker::GetDefaultBrand();
    ASSERT_NE(defaultBrand, nullptr);
    for (const std::string id : {"rider", "1975"}) {
        const CustomiztionControllerDTO dto = Unpacked(id);
        ASSERT_GE(dto.Brands.size(), 3u) << id;
        for (const BrandPreview& brand : dto.Brands) EXPECT_NE(brand.Sprite, defaultBrand) << brand.Name;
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
    CustomiztionControllerDTO dto = Unpacked("rider").Clone();
    test::FakeOwner owner;
    owner.root = MakeModel({{"Helmet", {"Helmet"}}});
    std::shared_ptr<TexturePaletteItem> helmet;
    for (const auto& palette : dto.TexturePaletteItems)
        if (palette->Names.ObjectName == "Helmet" && palette->IsStyleBought()) helmet = palette;
    ASSERT_NE(helmet, nullptr);
    auto style = test::Style({helmet}, &owner);
    helmet->AssignCustomization();
    const auto* renderer =
        owner.root->GetModel("Helmet", "Helmet")->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(const_cast<engine::SkinnedMeshRenderer*>(renderer)->material()->GetTexture("_MainTex"),
              helmet->Maps.Diffuse);
    EXPECT_EQ(PrefsHelper::GetInt(helmet->AssignedTextureKey(), -1), helmet->PaletteIndex);
    EXPECT_EQ(style->Cost(), 300);
}

}  // namespace
}  // namespace mx
