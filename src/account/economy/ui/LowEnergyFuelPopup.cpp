/*
 * Wires the popup's buttons in Awake and builds, in code, the template object that carries the
 * popup. The refill button asks the service container for the shop at click time, while the close
 * buttons lead back to the popup through a reference. BuildTemplate fills the fields that Awake
 * reads, so the two must agree on them.
 */
#include "src/account/economy/ui/LowEnergyFuelPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/frame/AllServices.h"

namespace mx {

void LowEnergyFuelPopup::Awake() {
    if (engine::Button* refill = _refill.Get()) {
        refill->onClick.Add([] {
            // Looked up on each click, so a shop registered after Awake is still found; without
            // one the click does nothing.
            if (auto* shop = AllServices::Container().Single<ICurrencyShopGate>()) {
                shop->OpenCurrencyShop(ICurrencyShopGate::FuelTab);
            }
        });
    }
    // The handlers hold a Ref instead of this, and test it on each click before they call Close.
    engine::Ref<LowEnergyFuelPopup> self(this);
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) {
            b->onClick.Add([self] {
                if (LowEnergyFuelPopup* popup = self.Get()) popup->Close();
            });
        }
    }
}

void LowEnergyFuelPopup::Show() {
    AnimateShow();
}

void LowEnergyFuelPopup::Close() {
    AnimatedClose();
}

namespace {

// Builds a button as a rect with an image and a child label of the same size, and returns it
// unpositioned by any layout: the caller gives the place.
engine::Button* MakeButton(const char* name, engine::Transform* parent, engine::Vector2 position, const char* label) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->set_sizeDelta({280, 100});
    rect->set_anchoredPosition(position);
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* labelRect = engine::RectTransform::Create("Label", rect->transform());
    labelRect->set_sizeDelta({280, 100});
    auto* text = labelRect->gameObject()->AddComponent<engine::Text>();
    text->set_text(label);
    // The label covers the whole button, so it must not take the pointer hits meant for the button
    // beneath it.
    text->set_raycastTarget(false);
    return button;
}

}  // namespace

engine::GameObject* LowEnergyFuelPopup::BuildTemplate() {
    engine::RectTransform* root = engine::RectTransform::Create("LowEnergyFuelPopup");
    // Anchors at opposite corners with a zero size delta make the root fill its parent.
    root->set_anchorMin({0, 0});
    root->set_anchorMax({1, 1});
    root->set_sizeDelta({0, 0});
    engine::RectTransform* panel = engine::RectTransform::Create("Panel", root->transform());
    panel->set_sizeDelta({800, 500});
    panel->gameObject()->AddComponent<engine::Image>()->set_color({0.12f, 0.12f, 0.14f, 1.0f});
    engine::RectTransform* message = engine::RectTransform::Create("Message", panel->transform());
    message->set_sizeDelta({700, 200});
    message->set_anchoredPosition({0, 80});
    message->gameObject()->AddComponent<engine::Text>()->set_text("Out of fuel. Fill up in the shop?");
    // The buttons are 280 wide and placed 360 apart, which leaves a gap of 80 between them.
    engine::Button* refill = MakeButton("RefillButton", panel->transform(), {180, -170}, "REFILL");
    engine::Button* close = MakeButton("CloseButton", panel->transform(), {-180, -170}, "CLOSE");
    auto* popup = root->gameObject()->AddComponent<LowEnergyFuelPopup>();
    // Awake attaches handlers only to buttons found in these fields; one left out would show but
    // not react.
    popup->_refill = refill;
    popup->_closeButtons = {close};
    return root->gameObject();
}

}  // namespace mx
