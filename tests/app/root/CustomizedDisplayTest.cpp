// The track scene's customized bike display: at start the stock model gives way to the customized one,
// and on an FMX track the display stands half a metre nearer.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/content/JsonSaveLoad.h"
#include "src/content/holders/GameContentDTO.h"
#include "src/content/holders/LoadedBundlesJson.h"
#include "src/customization/CustomizationInstall.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/scene/CustomizationInGameApply.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "tests/support/DressedModel.h"
#include "tests/support/RaceScene.h"

namespace mx {
namespace {

using test::AppliedTexture;
using test::PaletteTexture;
using test::ShownTexture;

class CustomizedDisplay : public test::RaceSceneTest {
protected:
    // The display after the track scene's first frames.
    void ExpectShown(float depth) {
        runtime_->Step();
        runtime_->Step();
        auto* apply = engine::Object::FindObjectOfType<CustomizationInGameApply>();
        ASSERT_NE(apply, nullptr);
        ASSERT_EQ(apply->ObjectsForApply.size(), 2u);
        EXPECT_FALSE(apply->ObjectsForApply[0].Get()->activeSelf());
        EXPECT_TRUE(apply->ObjectsForApply[1].Get()->activeSelf());
        EXPECT_FLOAT_EQ(apply->transform()->position().z, depth);
    }
};

TEST_F(CustomizedDisplay, OnAnMxTrackTheCustomizedModelShowsWhereTheDisplayStands) {
    StartEngine("mx_display_");
    LoadRace();
    ExpectShown(0.0f);
}

TEST_F(CustomizedDisplay, OnAnFmxTrackTheDisplayStandsHalfAMetreNearer) {
    StartEngine("mx_display_");
    ASSERT_TRUE(LoadDivisionRace("1_3"));
    ExpectShown(-0.5f);
}

// The customized model wears the player's stored choices through its own controllers (the rider's and
// the applied bike's); the stock model beside it wears none.
TEST_F(CustomizedDisplay, TheCustomizedModelWearsTheStoredChoicesAndTheStockOneStaysPlain) {
    StartEngine("mx_display_");
    root::GameRoot::Compose(substitutes_);
    root::GameRoot::RegisterScenes();
    // The bundle list and the catalogue as the menu leaves them after its downloads: every bundle current.
    auto content = JsonSaveLoad::LoadStreamingFileContainer<GameContentDTO>("json/mx_content");
    ASSERT_TRUE(content.has_value() && content->SceneBundles.has_value());
    for (SceneBundle& entry : content->SceneBundles->Bundles) entry.IsNotUpdated = false;
    LoadedBundlesJson* bundles = LoadedBundlesJson::Instance();
    EventManager::Instance().Invoke(LoadLocalSuccess(&*content));
    LoadedLevelsJson::Instance();
    CustomizationInstall::EnsureCatalogue();
    ASSERT_TRUE(
        RunUntil([&] { return bundles->Initialized() && LoadedEquipmentsJson::Registered()->Initialized; }, 30.0f));
    // The helmet of the second brand, third style, second palette; the bike left at its defaults.
    PrefsHelper::SetInt("rider_1100__Brand_applied", 1);
    PrefsHelper::SetInt("rider_1100__Style_applied", 2);
    PrefsHelper::SetInt("rider_1100__EndPoint_applied", 1);
    LoadSeries(std::make_shared<TrackLevelInfo>(PlayMode::Multiplayer, std::nullopt,
                                                GameLevel("mx_d1_l1", "", "MX_D1_L1", 2, 0, 0, 0), false,
                                                std::function<void()>()));
    auto* apply = engine::Object::FindObjectOfType<CustomizationInGameApply>();
    ASSERT_NE(apply, nullptr);
    engine::GameObject* customized = apply->ObjectsForApply[1].Get();
    const auto controllers = customized->GetComponents<CustomiztionController>();
    ASSERT_EQ(controllers.size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return controllers[0]->IsInitialize() && controllers[1]->IsInitialize(); }, 10.0f));
    CustomiztionController* rider = controllers[0];
    CustomiztionController* bike = controllers[1];
    EXPECT_EQ(rider->_id, "rider");
    EXPECT_EQ(bike->_id, "1975");

    const int helmet = rider->GetFirstItemIndexesByName("Helmet");
    EXPECT_EQ(rider->Item(helmet)->AppliedStyleIndex(), 2);
    ASSERT_NE(PaletteTexture(*rider, helmet, 1, 2, 1), nullptr);
    EXPECT_EQ(AppliedTexture(*rider, "Helmet"), PaletteTexture(*rider, helmet, 1, 2, 1));
    EXPECT_EQ(ShownTexture(*rider, "Helmet"), PaletteTexture(*rider, helmet, 1, 2, 1));
    ASSERT_NE(AppliedTexture(*bike, "Plastics"), nullptr);
    EXPECT_EQ(ShownTexture(*bike, "Plastics"), AppliedTexture(*bike, "Plastics"));

    engine::GameObject* stock = apply->ObjectsForApply[0].Get();
    ASSERT_EQ(stock->transform()->childCount(), 1);
    EXPECT_EQ(stock->transform()->GetChild(0)->Find("Helmet"), nullptr);
    EXPECT_EQ(stock->GetComponentInChildren<CustomiztionController>(true), nullptr);
}

}  // namespace
}  // namespace mx
