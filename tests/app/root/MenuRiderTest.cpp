// The menu's rider and bikes on display: once the menu's controllers synced they wear the stored choices,
// and the customize panel's previews and applies show on them. The rider and the applied bike are assembled
// on the applied bike's layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "src/customization/controller/AllCustomizators.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/scene/MenuRiderModel.h"
#include "src/customization/ui/CustomizePanels.h"
#include "src/customization/ui/CustomizeUIPanel.h"
#include "src/riding/animation/AssignJackBikeAwake.h"
#include "src/riding/rig/EnforceToTPose.h"
#include "src/riding/rig/RigNameMap.h"
#include "tests/app/root/RootFixture.h"
#include "tests/support/DressedModel.h"

namespace mx::test {
namespace {

class MenuRider : public RootFixture {
protected:
    static CustomiztionController* Controller(const std::string& object) {
        engine::GameObject* host = engine::GameObject::Find(object);
        return host != nullptr ? host->GetComponent<CustomiztionController>() : nullptr;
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
        ASSERT_NE(AppliedTexture(*rider, slot), nullptr) << slot;
        EXPECT_EQ(ShownTexture(*rider, slot), AppliedTexture(*rider, slot)) << slot;
    }
    // Only the applied bike shows, in its own controller's choices.
    ASSERT_EQ(menu->ShownBike(), menu->BikeModel("1975"));
    EXPECT_EQ(bike->RootCustomizableObject.Get(), menu->ShownBike());
    ASSERT_NE(AppliedTexture(*bike, "Plastics"), nullptr);
    EXPECT_EQ(ShownTexture(*bike, "Plastics"), AppliedTexture(*bike, "Plastics"));

    auto* panels = dynamic_cast<CustomizePanels*>(rider->Panels.get());
    ASSERT_NE(panels, nullptr);
    CustomizeUIPanel* panel = panels->Panel();
    ASSERT_NE(panel, nullptr);
    const int helmet = rider->GetFirstItemIndexesByName("Helmet");
    const auto applied = AppliedTexture(*rider, "Helmet");
    // A preview of another style shows on the rider; leaving the item brings the applied look back.
    panel->OnItemSelectButtonClick(helmet);
    panel->OnStyleSelectCarousel(1);
    EXPECT_EQ(ShownTexture(*rider, "Helmet"), PaletteTexture(*rider, helmet, 0, 1, 0));
    EXPECT_NE(ShownTexture(*rider, "Helmet"), applied);
    panel->_backButton.Get()->onClick.Invoke();
    EXPECT_EQ(ShownTexture(*rider, "Helmet"), applied);
    // The second palette of the owned style, applied.
    panel->OnItemSelectButtonClick(helmet);
    panel->OnStyleSelectCarousel(0);
    panel->OnColorButtonClick(1);
    panel->ApplySelectedBikeButton.Get()->onClick.Invoke();
    EXPECT_EQ(AppliedTexture(*rider, "Helmet"), PaletteTexture(*rider, helmet, 0, 0, 1));
    EXPECT_EQ(ShownTexture(*rider, "Helmet"), PaletteTexture(*rider, helmet, 0, 0, 1));
}

TEST_F(MenuRider, TheRiderAndTheAppliedBikeAreAssembledOnTheAppliedBikesLayout) {
    engine::LogCapture log;
    RunToTheMenu();
    MenuRiderModel* menu = MenuRiderModel::Current();
    ASSERT_NE(menu, nullptr);
    auto* assembly = menu->GetComponent<AssignJackBikeAwake>();
    ASSERT_NE(assembly, nullptr);
    ASSERT_NE(menu->Rider.Get(), nullptr);
    EXPECT_EQ(assembly->RiderInst.Get(), menu->Rider.Get()->gameObject());
    ASSERT_NE(menu->ShownBike(), nullptr);
    EXPECT_EQ(assembly->BikeInst.Get(), menu->ShownBike()->gameObject());
    // Assembled once, as the menu was built: its wake made no second rider.
    EXPECT_EQ(assembly->Visual.Get()->childCount(), 2);
    EXPECT_FALSE(assembly->VisualTemplate.Get()->gameObject()->activeSelf());
    EXPECT_EQ(menu->Rider.Get()->Find("PhysicsHips/Ragdoll/Pelvis/Torso/Head"), assembly->RigJackGO.Find("Head"));

    // The rider sits on the bike as on the layout, and the bike holds no skeleton of the rider's.
    const RigNameMap::Map layout = RigNameMap::Build(assembly->VisualTemplate.Get());
    for (const char* bone : {"Pelvis", "Head", "Bike", "FrontWheel", "RearFork"}) {
        ASSERT_NE(layout.Find(bone), nullptr) << bone;
        ASSERT_NE(assembly->AllVisualGO.Find(bone), nullptr) << bone;
        EXPECT_LT(glm::length(assembly->AllVisualGO.Find(bone)->position() - layout.Find(bone)->position()), 1e-4f)
            << bone;
    }
    EXPECT_EQ(RigNameMap::Build(menu->ShownBike()).Find("Pelvis"), nullptr);

    // The layout's ragdoll was stripped before the copy: the rider's bones hold their own body and shapes only.
    auto* pose = menu->GetComponent<EnforceToTPose>();
    ASSERT_NE(pose, nullptr);
    EXPECT_FALSE(pose->DestroyRagdoll);
    EXPECT_EQ(pose->BoneToDestroyRagdoll.Get(), assembly->VisualTemplate.Get());
    engine::GameObject* stripped = assembly->VisualTemplate.Get()->gameObject();
    EXPECT_TRUE(stripped->GetComponentsInChildren<engine::Collider>(true).empty());
    EXPECT_TRUE(stripped->GetComponentsInChildren<engine::Rigidbody>(true).empty());
    EXPECT_TRUE(stripped->GetComponentsInChildren<engine::CharacterJoint>(true).empty());
    const auto bodies = menu->Rider.Get()->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true);
    EXPECT_FALSE(bodies.empty());
    for (engine::Rigidbody* body : bodies) EXPECT_EQ(body->gameObject()->GetComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_FALSE(log.Contains("made under"));
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Rig assembly"));
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Cant find rigJack || rigBike"));
}

}  // namespace
}  // namespace mx::test
