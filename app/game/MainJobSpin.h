#pragma once
// The main job's last step: after the race the results' spin wheel is opened and spun once, for free
// after a win (behind the rewarded-ad stand-in's fixed-length ad after a loss), and the prize is logged.
// The series' end sets the spins; a wheel that nothing set counts the finish as a win.
namespace mx::app {

class MainJobSpin {
public:
    // Each frame once the race is finished.
    static void Frame();
    // The spin has stopped and its prize was granted, or the scene has no wheel (logged as an error).
    static bool Finished();
    static bool Spun();
    static void Reset();
};

}  // namespace mx::app
