#pragma once
// The tutorials' time freeze: a pause step or a hint that stops time sets the game's time scale to 0
// through it, and every way out of the freeze (the press, a crash, the end of the run, a skipped step,
// the scene going) lifts it through it, so no path leaves the game stopped.
namespace mx {

class TutorialTimeFreeze {
public:
    TutorialTimeFreeze() = delete;
    static void Freeze();
    // Time scale 1 again; nothing happens when no freeze is on.
    static void Lift(const char* why);
    static bool IsFrozen();
};

}  // namespace mx
