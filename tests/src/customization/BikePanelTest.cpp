// A bike's garage panel over the shipped catalogue: every item offered by its view name, a palette press
// applying at once (a style not owned only shows), a locked style bought through its entry, and the
// bike's kit row following the applied race kit; the menu's garage gives every bike of the game its
// panel, and the customize button opens the chosen bike's panels only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/account/currency/CurrencyController.h"
#include "src/customization/CustomizationInstall.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/controller/IMenuCameraTarget.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/customization/model/CustomizableStyle.h"
#include "src/customization/ui/AssignBikeCustomizeBtn.h"
#include "src/customization/ui/AssignCustomizeButton.h"
#include "src/customization/ui/CustomizePanels.h"
#include "src/frame/AllServices.h"
#include "tests/src/customization/ShippedCatalogueFixture.h"

namespace mx {
namespace {

class BikePanel : public test::ShippedCatalogueFixture {
protected:
    void SetUp() override {
        test::ShippedCatalogueFixture::SetUp();
        user_->id = 42;
        AllServices::Container().RegisterSingle<IMenuCameraTarget>(nullptr);
    }
    // A shipped bike's controller with its menu panels, set up from the shipped catalogue.
    CustomiztionController* Bike(const std::string& id, std::shared_ptr<CustomizePanels> panels) {
        auto* controller = engine::GameObject::Create("Bike_" + id)->AddComponent<CustomiztionController>();
        controller->_id = id;
        controller->Panels = std::move(panels);
        const engine::Coroutine run = controller->StartCoroutine(controller->SyncFrom(Unpacked(id)));
        for (int i = 0; i < 2000 && run.isRunning(); ++i) Step();
        EXPECT_TRUE(controller->IsInitialize());
        return controller;
    }
    static std::vector<std::string> Labels(const std::vector<engine::Ref<engine::GameObject>>& entries) {
        std::vector<std::string> labels;
        for (const auto& entry : entries)
            labels.push_back(entry.Get()->GetComponentInChildren<engine::Text>(true)->text());
        return labels;
    }
    static engine::GameObject* KitButton(CustomizeUISelectBikePanel& panel, const std::string& name) {
        engine::Transform* button = panel.transform()->Find("KitButtons/" + name);
        return button != nullptr ? button->gameObject() : nullptr;
    }
};

TEST_F(BikePanel, EveryPaletteAppliesAtOnceAStyleNotOwnedOnlyShowsAndTheKitRowFollowsTheAppliedKit) {
    auto panels = std::make_shared<CustomizePanels>(true);
    CustomiztionController* bike = Bike("1980", panels);
    CustomizeUISelectBikePanel* panel = panels->BikePanel();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> views;
    for (const auto& item : bike->Items) views.push_back(item->ViewName());
    EXPECT_EQ(Labels(panel->ItemButtons), views);
    CustomizePanels::ActivatePanel(*bike);
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_NE(KitButton(*panel, "bike_stock"), nullptr);
    EXPECT_TRUE(KitButton(*panel, "bike_stock")->activeSelf());
    EXPECT_FALSE(KitButton(*panel, "bike_works")->activeSelf());

    const int kit = bike->GetFirstItemIndexesByName("MX");
    panel->OnItemSelectButtonClick(kit);
    EXPECT_EQ(Labels(panel->StylesButtons), (std::vector<std::string>{"Stock", "Works"}));
    // The works kit is not owned: it shows, the stock kit stays applied, and the row hides.
    panel->OnStyleSelectCarousel(1);
    int brand = -1, style = -1, palette = -1;
    bike->Item(kit)->GetApplied(brand, style, palette);
    EXPECT_EQ(style, 0);
    EXPECT_FALSE(KitButton(*panel, "bike_stock")->activeSelf());

    // Another item applies at once, and the row stays hidden for it.
    const int plastics = bike->GetFirstItemIndexesByName("Plastics");
    panel->OnItemSelectButtonClick(plastics);
    panel->OnColorButtonClick(1);
    bike->Item(plastics)->GetApplied(brand, style, palette);
    EXPECT_EQ(palette, 1);
    EXPECT_FALSE(KitButton(*panel, "bike_stock")->activeSelf());

    // Bought through its entry, the works kit is applied and its buttons show.
    CurrencyController* currencies = Currencies(5000, 0);
    panel->OnItemSelectButtonClick(kit);
    engine::Transform* buy = panel->StylesButtons[1].Get()->transform()->Find("Locked/BuyButton_clck");
    ASSERT_NE(buy, nullptr);
    buy->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_LT(currencies->Coins.Value(), 5000);
    bike->Item(kit)->GetApplied(brand, style, palette);
    EXPECT_EQ(style, 1);
    EXPECT_TRUE(KitButton(*panel, "bike_works")->activeSelf());
    EXPECT_FALSE(KitButton(*panel, "bike_stock")->activeSelf());
}

TEST_F(BikePanel, TheMenuGarageGivesEveryBikeItsPanelAndTheCustomizeButtonOpensTheChosenBikesOnly) {
    CustomizationInstall::BuildMenuGarage();
    auto* selector = engine::Object::FindObjectOfType<SelectBikeController>();
    ASSERT_NE(selector, nullptr);
    std::vector<CustomiztionController*> bikes;
    for (CustomiztionController* c : engine::Object::FindObjectsOfType<CustomiztionController>(true))
        if (c->ControllerId() != CustomiztionController::RiderId) bikes.push_back(c);
    ASSERT_EQ(bikes.size(), selector->Bikes.size());
    auto ready = [&] {
        for (CustomiztionController* c : bikes)
            if (!c->IsInitialize()) return false;
        return true;
    };
    for (int i = 0; i < 3000 && !ready(); ++i) Step();
    ASSERT_TRUE(ready());
    auto* button = engine::Object::FindObjectOfType<AssignCustomizeButton>();
    ASSERT_NE(button, nullptr);
    for (std::size_t chosen = 0; chosen < selector->Bikes.size(); ++chosen) {
        selector->OnSelectBike.Invoke(selector->Bikes[chosen].Id);
        button->_customizeBikeButton.Get()->onClick.Invoke();
        for (CustomiztionController* c : bikes) {
            auto* panels = dynamic_cast<CustomizePanels*>(c->Panels.get());
            ASSERT_NE(panels, nullptr);
            ASSERT_NE(panels->BikePanel(), nullptr) << c->ControllerId();
            EXPECT_EQ(panels->BikePanel()->ItemButtons.size(), c->Items.size()) << c->ControllerId();
            const bool open = c->ControllerId() == selector->Bikes[chosen].Id;
            EXPECT_EQ(panels->BikePanel()->gameObject()->activeSelf(), open) << c->ControllerId();
            EXPECT_EQ(panels->Panel()->gameObject()->activeSelf(), open) << c->ControllerId();
        }
    }
}

}  // namespace
}  // namespace mx
