#pragma once

namespace mx {

// The developer panel's view builder, for the composition root: only debug configurations call it.
class DevInstall {
public:
    DevInstall() = delete;

    static constexpr const char* PanelName = "DevPanel";

    // A canvas with the lootbox tool (type, seconds, contents, first content type and amount, and its
    // button) and a button back to the menu; logged, since such a scene is never a player's.
    static void BuildPanel();
};

}  // namespace mx
