/*
 * Keeps a row of kit buttons in step with what is assigned on the bike's controller. Awake gathers
 * the buttons, subscribes to the controller's assign event and replays the applied kit once; later
 * assignments arrive through the same Assign. From there SetActive shows the matching buttons, or
 * Hide switches them all off.
 */
#include "src/customization/ui/AssignBikeCustomizeBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/model/CustomizableItem.h"
#include "src/customization/model/CustomizableStyle.h"
#include "src/customization/ui/PanelParts.h"

namespace mx {

using panel_parts::Lower;

void AssignBikeCustomizeBtn::Awake() {
    buttonsGO.clear();
    for (engine::Button* button : GetComponentsInChildren<engine::Button>(true))
        buttonsGO.emplace_back(button->transform());
    CustomiztionController* controller = customiztionController.Get();
    if (controller == nullptr) return;
    controller->OnAssignMaterial.Add(this, &AssignBikeCustomizeBtn::Assign);
    _listening = true;
    // The subscription above stays in place, so a controller that initialises later can still
    // reach Assign.
    if (!controller->IsInitialize()) return;
    const int kit = controller->GetFirstItemIndexesByName(KitItem);
    const CustomizableItem* item = controller->Item(kit);
    if (item == nullptr) {
        Hide();
        return;
    }
    int brand = 0, style = 0, palette = 0;
    item->GetApplied(brand, style, palette);
    Assign(kit, brand, style, palette);
}

void AssignBikeCustomizeBtn::OnDestroy() {
    // Unset when Awake found no controller, so there is no subscription to remove.
    if (!_listening) return;
    if (CustomiztionController* controller = customiztionController.Get())
        controller->OnAssignMaterial.Remove(this, &AssignBikeCustomizeBtn::Assign);
}

void AssignBikeCustomizeBtn::Assign(int iItem, int iBrand, int iStyle, int /*iPalette*/) {
    CustomiztionController* controller = customiztionController.Get();
    const CustomizableItem* item = controller != nullptr ? controller->Item(iItem) : nullptr;
    // Assignments of the bike's other items arrive here too and hide the row. The range checks
    // come before the casts to size_t, which would turn a negative index into a huge one.
    if (item == nullptr || item->ItemName() != KitItem || iBrand < 0 ||
        iBrand >= static_cast<int>(item->Brands.size())) {
        Hide();
        return;
    }
    const auto& styles = item->Brands[static_cast<std::size_t>(iBrand)].Styles;
    if (iStyle < 0 || iStyle >= static_cast<int>(styles.size()) ||
        !styles[static_cast<std::size_t>(iStyle)]->IsBought()) {
        Hide();
        return;
    }
    SetActive(ButtonPrefix + Lower(styles[static_cast<std::size_t>(iStyle)]->StyleName()));
}

void AssignBikeCustomizeBtn::SetActive(const std::string& prefix) {
    for (const auto& ref : buttonsGO) {
        engine::Transform* button = ref.Get();
        if (button == nullptr || button->parent() != transform()) continue;
        // rfind from position 0 can match only at the very start. With the prefix "bike_alpha",
        // "Bike_Alpha" and "bike_alpha2" show while "my_bike_alpha" hides.
        button->gameObject()->SetActive(Lower(button->gameObject()->name()).rfind(prefix, 0) == 0);
    }
}

// Unlike SetActive, this also reaches buttons nested deeper than the row's direct children.
void AssignBikeCustomizeBtn::Hide() {
    for (const auto& ref : buttonsGO)
        if (engine::Transform* button = ref.Get()) button->gameObject()->SetActive(false);
}

}  // namespace mx
