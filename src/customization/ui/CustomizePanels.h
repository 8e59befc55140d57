#pragma once
// A controller's customize panel in the menu: at each set-up of the controller the previous copy goes
// and a fresh one is made and built for it (kept hidden until the garage shows it).
#include "engine/core/Ref.h"
#include "src/customization/controller/IControllerPanels.h"
#include "src/customization/ui/CustomizeUIPanel.h"

namespace mx {

class CustomizePanels final : public IControllerPanels {
public:
    void Rebuild(CustomiztionController& controller) override;
    // Shows the controller's customize panel (its carousels and palette row closed) and hides every
    // other controller's.
    static void ActivatePanel(CustomiztionController& controller);
    CustomizeUIPanel* Panel() const { return _panel.Get(); }

private:
    engine::Ref<CustomizeUIPanel> _panel;
};

}  // namespace mx
