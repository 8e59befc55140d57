#pragma once

namespace mx {

// The menu's panels in the scene being built: a canvas with the menu panels and popup panels that the
// menu's flows switch (each sliding its content through one animated group), the scene's panel switch
// starting on the main menu, and the top panel whose settings button opens the settings popup.
class MenuPanels {
public:
    MenuPanels() = delete;

    static constexpr const char* CanvasName = "MenuPanels";
    static constexpr const char* TopPanelName = "TopPanel";
    static constexpr const char* SettingsButtonName = "SettingsButton";

    static void Build();
};

}  // namespace mx
