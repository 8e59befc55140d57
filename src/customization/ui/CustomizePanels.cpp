#include "src/customization/ui/CustomizePanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/ui/CustomizeUIPanel.h"

namespace mx {

void CustomizePanels::Rebuild(CustomiztionController& controller) {
    if (CustomizeUIPanel* old = _panel.Get()) engine::Object::Destroy(old->gameObject());
    CustomizeUIPanel* panel = CustomizeUIPanel::Build(nullptr);
    panel->gameObject()->set_name("CustomizeUIPanel_" + controller.ControllerId());
    panel->BuildPanel(controller);
    _panel = panel;
}

void CustomizePanels::ActivatePanel(CustomiztionController& controller) {
    for (CustomiztionController* other : engine::Object::FindObjectsOfType<CustomiztionController>(true)) {
        auto* panels = dynamic_cast<CustomizePanels*>(other->Panels.get());
        CustomizeUIPanel* panel = panels != nullptr ? panels->Panel() : nullptr;
        if (panel == nullptr) continue;
        panel->gameObject()->SetActive(other == &controller);
        if (other != &controller) continue;
        for (engine::GameObject* part :
             {panel->Brands.Get() ? panel->Brands.Get()->gameObject() : nullptr,
              panel->Styles.Get() ? panel->Styles.Get()->gameObject() : nullptr, panel->ColorsPanel.Get()})
            if (part != nullptr) part->SetActive(false);
    }
}

}  // namespace mx
