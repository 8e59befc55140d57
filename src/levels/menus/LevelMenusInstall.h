#pragma once

namespace mx {

// The menu scene's level panels, built into the menu's panel switch: the race divisions panel, the
// practice divisions, early-access and tracks panels (the FMX practice panel's foam-pit entry with its
// tabs and practice scene list), the special panel with its card, button and password popup, the
// tutorial list in the tutorials menu, the main menu's entries into them, and, only when the debug
// switches allow the developer menu, the debug level menu. Also registers the practice mode popup's
// template.
class LevelMenusInstall {
public:
    LevelMenusInstall() = delete;

    static constexpr const char* RootName = "LevelMenus";
    static constexpr const char* EntriesName = "LevelMenuEntries";
    static constexpr const char* DebugMenuName = "DebugLevelMenu";
    static constexpr const char* FoamPitName = "FoamPit";

    // After the menu's panels are built (MenuPanels::Build); nothing without them.
    static void BuildMenu();
    static void RegisterTemplates();
};

}  // namespace mx
