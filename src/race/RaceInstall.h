#pragma once

namespace mx {

// The race code's part of the game's start-up, run once before the first scene: the race series
// factory the scene loader builds its own series with, unless one is registered already.
class RaceInstall {
public:
    RaceInstall() = delete;
    static void Install();
};

}  // namespace mx
