// The menu's rider and bikes on display: once the menu's controllers synced they wear the stored choices,
// and the customize panel's previews and applies show on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "src/customization/controller/AllCustomizators.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/model/TexturePaletteItem.h"
#include "src/customization/scene/MenuRiderModel.h"
#include "src/customization/ui/CustomizePanels.h"
#include "src/customization/ui/CustomizeUIPanel.h"
#include "tests/app/root/RootFixture.h"

namespace mx::test {
namespace {

class MenuRider : public RootFixture {
protected:
    static CustomiztionController* Controller(const std::string& object) {
        engine::GameObject* host = engine::GameObject::Find(object);
        return host != nullptr ? host->GetComponent<CustomiztionController>() : nullptr;
    }
    // The texture a slot of the controller's model shows.
    static std::shared_ptr<engine::Texture> Shown(CustomiztionController& controller, const std::string& slot) {
        engine::Transform* part = controller.RootCustomizableObject.Get()->Find(slot + "/" + slot);
        auto* renderer = part != nullptr ? part->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        return renderer != nullptr ? renderer->material()->GetTexture("_MainTex") : nullptr;
    }
    static std::shared_ptr<engine::Texture> Art(CustomiztionController& controller, int item, int b, int s, int p) {
        auto* palette = dynamic_cast<TexturePaletteItem*>(controller.Palette(item, b, s, p));
        return palette != nullptr ? palette->Maps.Diffuse : nullptr;
    }
    static std::shared_ptr<engine::Texture> AppliedArt(CustomiztionController& controller, const std::string& slot) {
        const int item = controller.GetFirstItemIndexesByName(slot);
        int b = -1, s = -1, p = -1;
        controller.Item(item)->GetApplied(b, s, p);
        return Art(controller, item, b, s, p);
    }
};

TEST_F(MenuRider, TheRiderAndTheAppliedBikeWearTheirChoicesAndThePanelsPreviewAndApplyShowOnTheRider) {
    RunToTheMenu();
    MenuRiderModel* menu = MenuRiderModel::Current();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->Rider.Get(), nullptr);
    CustomiztionController* rider = Controller("RiderCustomization");
    CustomiztionController* bike = Controller("BikeCustomization_1975");
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(bike, nullptr);
    ASSERT_TRUE(PumpFrames(
        *runtime_,
        [&] {
            // A later sync (a profile response, the authorization) builds afresh: its end is awaited too.
            return rider->IsInitialize() && bike->IsInitialize() && !rider->Syncing && !bike->Syncing &&
                   AllCustomizators::Instance()->IsSyncComplete;
        },
        3000));
    EXPECT_EQ(rider->RootCustomizableObject.Get(), menu->Rider.Get());
    // The first setup's butt patch and the default helmet show on the rider.
    for (const std::string slot : {"Buttpatch", "Helmet"}) {
        ASSERT_NE(AppliedArt(*rider, slot), nullptr) << slot;
        EXPECT_EQ(Shown(*rider, slot), AppliedArt(*rider, slot)) << slot;
    }
    // Only the applied bike shows, in its own controller's choices.
    ASSERT_EQ(menu->ShownBike(), menu->BikeModel("1975"));
    EXPECT_EQ(bike->RootCustomizableObject.Get(), menu->ShownBike());
    ASSERT_NE(AppliedArt(*bike, "Plastics"), nullptr);
    EXPECT_EQ(Shown(*bike, "Plastics"), AppliedArt(*bike, "Plastics"));

    auto* panels = dynamic_cast<CustomizePanels*>(rider->Panels.get());
    ASSERT_NE(panels, nullptr);
    CustomizeUIPanel* panel = panels->Panel();
    ASSERT_NE(panel, nullptr);
    const int helmet = rider->GetFirstItemIndexesByName("Helmet");
    const auto applied = AppliedArt(*rider, "Helmet");
    // A preview of another style shows on the rider; leaving the item brings the applied look back.
    panel->OnItemSelectButtonClick(helmet);
    panel->OnStyleSelectCarousel(1);
    EXPECT_EQ(Shown(*rider, "Helmet"), Art(*rider, helmet, 0, 1, 0));
    EXPECT_NE(Shown(*rider, "Helmet"), applied);
    panel->_backButton.Get()->onClick.Invoke();
    EXPECT_EQ(Shown(*rider, "Helmet"), applied);
    // The second palette of the owned style, applied.
    panel->OnItemSelectButtonClick(helmet);
    panel->OnStyleSelectCarousel(0);
    panel->OnColorButtonClick(1);
    panel->ApplySelectedBikeButton.Get()->onClick.Invoke();
    EXPECT_EQ(AppliedArt(*rider, "Helmet"), Art(*rider, helmet, 0, 0, 1));
    EXPECT_EQ(Shown(*rider, "Helmet"), Art(*rider, helmet, 0, 0, 1));
}

}  // namespace
}  // namespace mx::test
