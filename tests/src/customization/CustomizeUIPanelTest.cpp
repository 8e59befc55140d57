// The customize panel over a real controller: the item buttons, the brand and style entries with their
// locks, the apply button's two states, the buy button and a purchase with too few and with enough
// coins, previews restored on leaving the item, automatic apply without an apply button, and the
// palette row and carousels hidden where there is nothing to choose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "src/account/currency/CurrencyController.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/controller/IMenuCameraPoints.h"
#include "src/customization/controller/IMenuCameraTarget.h"
#include "src/customization/ui/CustomizeUIPanel.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/customization/ShippedCatalogueFixture.h"
#include "tests/src/customization/TreeBuilder.h"

namespace mx {
namespace {

using test::Palette;

// Where an item's focus sends the menu camera.
struct RecordedCamera final : IMenuCameraTarget {
    // Every SetTarget call is kept in order, so a comparison with the whole list also catches an
    // extra camera move.
    std::vector<engine::Vector3> positions;
    void SetTarget(const engine::Vector3& position, const engine::Vector3&, float) override {
        positions.push_back(position);
    }
};

// The menu's camera points: one for the rider's helmet.
struct HelmetPoint final : IMenuCameraPoints {
    engine::Ref<engine::Transform> point;
    engine::Transform* GetByName(const std::string& item, const std::string& controller) const override {
        // Any other pair of names gives null, so the jersey has no camera point in these tests.
        return item == "Helmet" && controller == "rider" ? point.Get() : nullptr;
    }
};

class CustomizePanel : public test::ShippedCatalogueFixture {
protected:
    // Both services are registered here, before a test builds its controller and panel.
    void SetUp() override {
        test::ShippedCatalogueFixture::SetUp();
        AllServices::Container().RegisterSingle<IMenuCameraTarget>(camera_);
        points_->point = engine::GameObject::Create("helmet")->transform();
        points_->point.Get()->set_position({0.5f, 1.8f, -1.5f});
        AllServices::Container().RegisterSingle<IMenuCameraPoints>(points_);
    }
    // A helmet of one brand: a free style of two palettes, a free style of one and a coin style of 200
    // (not owned); a jersey of a single style and palette.
    CustomiztionController* Rider() {
        user_->id = 42;
        CustomiztionControllerDTO dto;
        // Palettes 1 and 2 share the number 10 and form one style, while 11 and 12 give a style
        // each, so the helmet's styles are 0 (two palettes), 1 (one palette) and 2 (locked).
        dto.TexturePaletteItems.push_back(Palette<TexturePaletteItem>(1, 10, "Helmet"));
        dto.TexturePaletteItems.push_back(Palette<TexturePaletteItem>(2, 10, "Helmet"));
        dto.TexturePaletteItems.push_back(Palette<TexturePaletteItem>(3, 11, "Helmet"));
        auto locked = Palette<TexturePaletteItem>(4, 12, "Helmet", "", 0);
        locked->StyleCost = 200;
        dto.TexturePaletteItems.push_back(locked);
        dto.TexturePaletteItems.push_back(Palette<TexturePaletteItem>(5, 20, "Jersey"));
        auto* controller = engine::GameObject::Create("RiderCustomization")->AddComponent<CustomiztionController>();
        controller->_id = "rider";
        const engine::Coroutine run = controller->StartCoroutine(controller->SyncFrom(dto));
        // The sync is a coroutine that advances with the steps. The limit turns a sync that never
        // ends into a failed expectation instead of a hanging test.
        for (int i = 0; i < 2000 && run.isRunning(); ++i) Step();
        EXPECT_TRUE(controller->IsInitialize());
        return controller;
    }
    // Gives an active panel already built for the controller. With applyButton false the panel has
    // no apply button, and each choice is then applied as soon as it is made.
    CustomizeUIPanel* Panel(CustomiztionController& controller, bool applyButton = true) {
        CustomizeUIPanel* panel = CustomizeUIPanel::Build(nullptr);
        if (!applyButton) {
            // The button goes before BuildPanel runs, and its reference is reset as well, so the
            // panel is set up from the start as one without the button.
            engine::Object::DestroyImmediate(panel->ApplySelectedBikeButton.Get()->gameObject());
            panel->ApplySelectedBikeButton.Reset();
        }
        panel->gameObject()->SetActive(true);
        panel->BuildPanel(controller);
        return panel;
    }
    std::shared_ptr<RecordedCamera> camera_ = std::make_shared<RecordedCamera>();
    std::shared_ptr<HelmetPoint> points_ = std::make_shared<HelmetPoint>();
    static int Helmet(const CustomiztionController& c) { return c.GetFirstItemIndexesByName("Helmet"); }
    // Reads whether the child named "Locked" is active; the entry must have that child, since the
    // result of Find is used unchecked.
    static bool Locked(const engine::Ref<engine::GameObject>& entry) {
        return entry.Get()->transform()->Find("Locked")->gameObject()->activeSelf();
    }
};

TEST_F(CustomizePanel, TheEntriesShowTheLocksAndTheButtonsTheStateOfTheShownStyle) {
    CustomiztionController* rider = Rider();
    CustomizeUIPanel* panel = Panel(*rider);
    EXPECT_EQ(panel->ItemButtons.size(), 2u);
    std::string selected;
    // The listener has to be in place before the click, because the event is raised during it.
    panel->ItemSelectedEvent.Add([&selected](const std::string& name) { selected = name; });
    panel->ItemButtons[0].Get()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(selected, "Helmet");
    // The helmet's camera point frames it.
    EXPECT_EQ(camera_->positions, (std::vector<engine::Vector3>{{0.5f, 1.8f, -1.5f}}));
    ASSERT_EQ(panel->BrandsButtons.size(), 1u);
    ASSERT_EQ(panel->StylesButtons.size(), 3u);
    // Style 0 is free and style 2 has a price and is not owned, so only the second of these
    // entries carries a lock.
    EXPECT_FALSE(Locked(panel->StylesButtons[0]));
    EXPECT_TRUE(Locked(panel->StylesButtons[2]));
    EXPECT_EQ(panel->current_style, 0);
    EXPECT_EQ(panel->ColorsButtons.size(), 2u);
    // The palette row is the parent of ColorsItemMouldset, and it is shown because style 0 has two
    // palettes to choose from.
    EXPECT_TRUE(panel->ColorsItemMouldset.Get()->transform()->parent()->gameObject()->activeSelf());
    // The applied choice: nothing to apply.
    EXPECT_TRUE(panel->ApplySelectedBikeButton.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->ApplySelectedBikeButton.Get()->interactable());
    EXPECT_EQ(panel->CurrentItemApplyText.Get()->text(), "Applyed");
    // Another palette: a preview to apply.
    panel->OnColorButtonClick(1);
    EXPECT_EQ(panel->CurrentItemApplyText.Get()->text(), "Apply");
    EXPECT_TRUE(panel->ApplySelectedBikeButton.Get()->interactable());
    // A style of one palette has no palette row; a locked style shows its price on the buy button.
    panel->OnStyleSelectCarousel(1);
    EXPECT_FALSE(panel->ColorsItemMouldset.Get()->transform()->parent()->gameObject()->activeSelf());
    panel->OnStyleSelectCarousel(2);
    // The apply and buy buttons exclude each other here: a locked style can be looked at but only
    // bought, not applied.
    EXPECT_FALSE(panel->ApplySelectedBikeButton.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->BuyButton.Get()->gameObject()->activeSelf());
    EXPECT_EQ(panel->CurrentItemPrice.Get()->text(), "200");
    EXPECT_TRUE(panel->Coin.Get()->activeSelf());
    EXPECT_FALSE(panel->Gem.Get()->activeSelf());
}

TEST_F(CustomizePanel, BuyingWithTooFewCoinsChangesNothingAndWithEnoughUnlocksAndAppliesTheStyle) {
    // 150 coins fall short of the style's 200, so the first click on buy must be refused.
    CurrencyController* currencies = Currencies(150, 0);
    CustomiztionController* rider = Rider();
    CustomizeUIPanel* panel = Panel(*rider);
    const int helmet = Helmet(*rider);
    panel->OnItemSelectButtonClick(helmet);
    panel->OnStyleSelectCarousel(2);
    panel->BuyButton.Get()->onClick.Invoke();
    // A refusal leaves three things alone: the coins, the applied style and the lock on the entry.
    EXPECT_EQ(currencies->Coins.Value(), 150);
    EXPECT_EQ(rider->Item(helmet)->AppliedStyleIndex(), 0);
    EXPECT_TRUE(Locked(panel->StylesButtons[2]));
    // This brings the coins to 250, and the purchase below then leaves 250 - 200 = 50.
    currencies->Coins.IncreaseWithoutServerUpdate(100);
    panel->BuyButton.Get()->onClick.Invoke();
    EXPECT_EQ(currencies->Coins.Value(), 50);
    // Buying also applies: the style becomes the applied one without a click on the apply button.
    EXPECT_EQ(rider->Item(helmet)->AppliedStyleIndex(), 2);
    EXPECT_FALSE(Locked(panel->StylesButtons[2])) << "the brand is shown again, unlocked";
    EXPECT_EQ(panel->current_style, 2);
    EXPECT_EQ(panel->CurrentItemApplyText.Get()->text(), "Applyed");
}

TEST_F(CustomizePanel, LeavingAnItemRestoresItsAppliedLookUnlessEveryChoiceAppliesAtOnce) {
    CustomiztionController* rider = Rider();
    const int helmet = Helmet(*rider);
    {
        // This panel lives only in this block and is destroyed at its end, so the second one is
        // tested alone on the same controller.
        CustomizeUIPanel* panel = Panel(*rider);
        panel->OnItemSelectButtonClick(helmet);
        panel->OnStyleSelectCarousel(1);
        EXPECT_EQ(rider->Item(helmet)->AppliedStyleIndex(), 0) << "a preview only";
        // StoredStyle follows the preview in brand 0 while AppliedStyleIndex stays on the last
        // applied style, so the two differ (1 against 0) until the choice is applied or dropped.
        EXPECT_EQ(panel->StoredStyle(*rider->Item(helmet), 0), 1);
        panel->_backButton.Get()->onClick.Invoke();
        EXPECT_EQ(panel->StoredStyle(*rider->Item(helmet), 0), 0) << "back on the applied choice";
        // The preview was dropped by going back, so the style is chosen again before applying. The
        // applied style 1 is what the second panel starts from.
        panel->OnStyleSelectCarousel(1);
        panel->ApplySelectedBikeButton.Get()->onClick.Invoke();
        EXPECT_EQ(rider->Item(helmet)->AppliedStyleIndex(), 1);
        engine::Object::DestroyImmediate(panel->gameObject());
    }
    CustomizeUIPanel* automatic = Panel(*rider, false);
    EXPECT_TRUE(automatic->AutomaticApply());
    automatic->OnItemSelectButtonClick(helmet);
    EXPECT_EQ(automatic->current_style, 1) << "the applied style is where the item opens";
    // Two choices are made without any apply click: first the style, then a palette of it. Both
    // must reach the applied state at once.
    automatic->OnStyleSelectCarousel(0);
    automatic->OnColorButtonClick(1);
    // The values start at -1, which is no valid index, so results that were never written cannot
    // pass for style 0.
    int b = -1, s = -1, p = -1;
    rider->Item(helmet)->GetApplied(b, s, p);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(p, 1);
}

}  // namespace
}  // namespace mx
