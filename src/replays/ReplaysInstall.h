#pragma once
// What the replays put into the game's scenes: the opponent-search popup's template and the menu's
// match entry.
#include <memory>

namespace engine {
class Texture2D;
}

namespace mx {

class ReplaysInstall {
public:
    ReplaysInstall() = delete;
    // The search popup, built in code: the two cards, the reel over the shipped flag pictures, the
    // prize, two close buttons and the error view's retry button.
    static void RegisterTemplates();
    static constexpr const char* kWhileFindName = "WhileFindPanel";
    static constexpr const char* kNotFoundName = "NotFindedPanel";
    // The menu scene's match entry (MultiplayerReplaysLoader), after the level menus: bound to their
    // discipline buttons and FMX practice button, with its two notes on the race divisions panel and the
    // given default opponent picture (none: the track scene shows a blank one).
    static void BuildMenu(std::shared_ptr<engine::Texture2D> defaultOpponentAvatar);
    // Notes each level's way back to the menu for the entry (QuitFromGame); once per run.
    static void ListenToLevels();
};

}  // namespace mx
