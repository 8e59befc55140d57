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

}  // namespace mx
