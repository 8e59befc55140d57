#pragma once

namespace mx {

// The popup gate's view builder and component type, for the composition root.
class PopupsInstall {
public:
    PopupsInstall() = delete;

    // A PopupsTests in the scene being built (the menu, track, tutorial and practice scenes have one).
    static void BuildGate();
    // The component type "PopupsTests" for scene data.
    static void RegisterComponentTypes();
};

}  // namespace mx
