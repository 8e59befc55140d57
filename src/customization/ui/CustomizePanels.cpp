/*
 * Builds a controller's panels from scratch and switches between the panels of different
 * controllers. Rebuild replaces the customize panel first and then, if asked for, the garage panel
 * with its kit row; ActivatePanel later walks the scene's controllers and leaves one set showing.
 * The Refs held here are the link between the two, and they read as null once a panel is
 * destroyed.
 */
#include "src/customization/ui/CustomizePanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/model/CustomizableStyle.h"
#include "src/customization/ui/PanelParts.h"
#include "src/customization/ui/AssignBikeCustomizeBtn.h"
#include "src/customization/ui/CustomizeUIPanel.h"

namespace mx {

using panel_parts::Lower;

void CustomizePanels::Rebuild(CustomiztionController& controller) {
    if (CustomizeUIPanel* old = _panel.Get()) engine::Object::Destroy(old->gameObject());
    CustomizeUIPanel* panel = CustomizeUIPanel::Build(nullptr);
    panel->gameObject()->set_name("CustomizeUIPanel_" + controller.ControllerId());
    panel->BuildPanel(controller);
    _panel = panel;
    if (_withBikePanel) RebuildBikePanel(controller);
}

void CustomizePanels::RebuildBikePanel(CustomiztionController& controller) {
    if (CustomizeUISelectBikePanel* old = _bikePanel.Get()) engine::Object::Destroy(old->gameObject());
    CustomizeUISelectBikePanel* panel = CustomizeUISelectBikePanel::Build(nullptr);
    panel->gameObject()->set_name("SelectBikePanel_" + controller.ControllerId());
    panel->BuildPanel(controller);
    _bikePanel = panel;
    // The kit row: a button per race-kit style of the bike, which opens the kit on the garage panel.
    engine::GameObject* row = engine::RectTransform::Create("KitButtons", panel->transform())->gameObject();
    // The row stays inactive while it is filled. On an active object AddComponent would run
    // AssignBikeCustomizeBtn's Awake at once, before its controller is assigned; this way Awake
    // finds both the buttons and the controller in place.
    row->SetActive(false);
    const int kit = controller.GetFirstItemIndexesByName(AssignBikeCustomizeBtn::KitItem);
    if (const CustomizableItem* item = controller.Item(kit)) {
        for (const CustomizableBrand& brand : item->Brands) {
            for (const auto& style : brand.Styles) {
                const std::string name = AssignBikeCustomizeBtn::ButtonPrefix + Lower(style->StyleName());
                // Brands that share a style name get one button between them, since the row picks
                // buttons by name and a press opens the kit item, not a particular brand.
                if (row->transform()->Find(name) != nullptr) continue;
                engine::GameObject* button = engine::RectTransform::Create(name, row->transform())->gameObject();
                engine::GameObject* label = engine::RectTransform::Create("Label", button->transform())->gameObject();
                label->AddComponent<engine::Text>()->set_text(style->StyleName());
                engine::Ref<CustomizeUISelectBikePanel> owner(panel);
                button->AddComponent<engine::Button>()->onClick.Add([owner, kit] {
                    if (CustomizeUISelectBikePanel* p = owner.Get()) p->OnItemSelectButtonClick(kit);
                });
            }
        }
    }
    row->AddComponent<AssignBikeCustomizeBtn>()->customiztionController = &controller;
    row->SetActive(true);
}

void CustomizePanels::ActivatePanel(CustomiztionController& controller) {
    for (CustomiztionController* other : engine::Object::FindObjectsOfType<CustomiztionController>(true)) {
        // The cast also gives null for a controller with no panels or with another kind, and both
        // are skipped.
        auto* panels = dynamic_cast<CustomizePanels*>(other->Panels.get());
        if (panels == nullptr) continue;
        if (CustomizeUISelectBikePanel* bike = panels->BikePanel()) bike->gameObject()->SetActive(other == &controller);
        CustomizeUIPanel* panel = panels->Panel();
        if (panel == nullptr) continue;
        panel->gameObject()->SetActive(other == &controller);
        if (other != &controller) continue;
        // A panel that was already active gets no OnDisable from the call above, so its open parts
        // are closed here by hand. The other panels close theirs in OnDisable as they are hidden.
        for (engine::GameObject* part :
             {panel->Brands.Get() ? panel->Brands.Get()->gameObject() : nullptr,
              panel->Styles.Get() ? panel->Styles.Get()->gameObject() : nullptr, panel->ColorsPanel.Get()})
            if (part != nullptr) part->SetActive(false);
    }
}

}  // namespace mx
