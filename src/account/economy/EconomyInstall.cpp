/*
 * Builds two UI hierarchies in code, the refill timers and the race's energy panel, with no
 * prepared scene asset. In both, the root is switched off while its main behaviours are added and
 * given their references, then switched on, because waking reads those references. A new field
 * that is needed on waking must therefore be set before the final activation.
 */
#include "src/account/economy/EconomyInstall.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/account/economy/EnergyController.h"
#include "src/account/economy/IRefillView.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/economy/RefillTimer.h"
#include "src/account/economy/RefillTimersManger.h"
#include "src/account/economy/ui/EnrgyPercentageSliderView.h"
#include "src/account/economy/ui/RefillUIItem.h"

namespace mx {

namespace {

// Raycasts are turned off so that the label does not catch pointer input meant for controls under
// it. The returned text belongs to its game object.
engine::Text* MakeText(const char* name, engine::Transform* parent, engine::Vector2 position) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->set_sizeDelta({160, 50});
    rect->set_anchoredPosition(position);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->set_raycastTarget(false);
    return text;
}

// The fill image shares the view's own object, while the two texts are children placed 25 units
// above and below its anchor position.
RefillUIItem* MakeView(const char* name, engine::Transform* parent, engine::Vector2 position) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->set_sizeDelta({200, 120});
    rect->set_anchoredPosition(position);
    auto* fill = rect->gameObject()->AddComponent<engine::Image>();
    // A fill amount shows only on an image of the Filled type.
    fill->set_type(engine::Image::Type::Filled);
    fill->set_raycastTarget(false);
    auto* view = rect->gameObject()->AddComponent<RefillUIItem>();
    view->TimerText = MakeText("TimerText", rect->transform(), {0, 25});
    view->ValueText = MakeText("ValueText", rect->transform(), {0, -25});
    view->FilledImage = fill;
    return view;
}

}  // namespace

void EconomyInstall::AddRefillTimers(ITopBarSliders& sliders, const IUtcClock& clock) {
    engine::GameObject* canvas = engine::GameObject::Create("RefillTimers");
    if (canvas == nullptr) return;
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // The centres are 240 units apart and each view is 200 wide, which leaves a gap of 40 between
    // them.
    RefillUIItem* energyView = MakeView("EnergyRefill", canvas->transform(), {-120, 0});
    RefillUIItem* fuelView = MakeView("FuelRefill", canvas->transform(), {120, 0});
    // Woken once both timers are in place, so its wake hides both views.
    canvas->SetActive(false);
    auto* manager = canvas->AddComponent<RefillTimersManger>();
    // The manager takes ownership of the timers; the view, sliders and clock go in as plain
    // pointers and stay owned elsewhere.
    manager->AddTimer(std::make_unique<RefillTimer>(CurrencyType::Energy, energyView, &sliders, &clock));
    manager->AddTimer(std::make_unique<RefillTimer>(CurrencyType::Fuel, fuelView, &sliders, &clock));
    canvas->SetActive(true);
}

void EconomyInstall::AddEnergyController() {
    engine::GameObject* canvas = engine::GameObject::Create("EnergyController");
    if (canvas == nullptr) return;
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform* root = engine::RectTransform::Create("Slider360Panel", canvas->transform());
    root->set_sizeDelta({300, 120});
    auto* icon = root->gameObject()->AddComponent<engine::Image>();
    icon->set_raycastTarget(false);
    // As a child of the panel, the lock is hidden along with it and is drawn over the panel's
    // icon.
    engine::RectTransform* lock = engine::RectTransform::Create("Lock360Panel", root);
    lock->set_sizeDelta({300, 120});
    lock->gameObject()->AddComponent<engine::Image>()->set_raycastTarget(false);
    // The lock starts hidden; the controller's energy check shows it when energy is short.
    lock->gameObject()->SetActive(false);
    // Woken with its scene fields in place: its wake chooses the active account.
    canvas->SetActive(false);
    auto* controller = canvas->AddComponent<EnergyController>();
    controller->_slider360PanelRoot = root->gameObject();
    controller->_lockSlider360Panel = lock->gameObject();
    // Only the icon is listed for recolouring, so the lock's image keeps its own colour.
    controller->_graphics.emplace_back(icon);
    auto* view = canvas->AddComponent<EnrgyPercentageSliderView>();
    view->_energyController = controller;
    view->_percentageText = MakeText("EnergyValue", root->transform(), {0, -80});
    canvas->SetActive(true);
}

}  // namespace mx
