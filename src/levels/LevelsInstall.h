#pragma once

namespace mx {

// The levels code's part of the game's start-up, run once before the first scene: stand-ins for the
// levels catalogue holder, the division downloads, the currency accounts and the race scene link (of
// the scenes the level manager will bring), each only while nothing real is registered under its
// interface.
class LevelsInstall {
public:
    LevelsInstall() = delete;
    static void Install();
};

}  // namespace mx
