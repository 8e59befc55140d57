#pragma once
// A controller's panels in the menu: at each set-up of the controller the previous copies go and fresh
// ones are made and built for it (kept hidden until the garage shows them): the customize panel and,
// for a bike, its garage panel with the bike's row of kit buttons.
#include "engine/core/Ref.h"
#include "src/customization/controller/IControllerPanels.h"
#include "src/customization/ui/CustomizeUIPanel.h"
#include "src/customization/ui/CustomizeUISelectBikePanel.h"

namespace mx {

class CustomizePanels final : public IControllerPanels {
public:
    explicit CustomizePanels(bool withBikePanel = false) : _withBikePanel(withBikePanel) {}
    void Rebuild(CustomiztionController& controller) override;
    // Shows the controller's customize panel (its carousels and palette row closed) and its garage
    // panel, and hides every other controller's.
    static void ActivatePanel(CustomiztionController& controller);
    CustomizeUIPanel* Panel() const { return _panel.Get(); }
    CustomizeUISelectBikePanel* BikePanel() const { return _bikePanel.Get(); }

private:
    void RebuildBikePanel(CustomiztionController& controller);
    bool _withBikePanel = false;
    engine::Ref<CustomizeUIPanel> _panel;
    engine::Ref<CustomizeUISelectBikePanel> _bikePanel;
};

}  // namespace mx
