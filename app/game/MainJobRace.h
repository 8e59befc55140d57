#pragma once
// The main job's race: once the menu is ready, one MX race of the first division is entered through the
// scene loader; in the track scene a scripted rider (throttle, leaning to meet each landing) rides every
// spawned rider to the finish while the start sequence's states, the laps, the finish and the race time
// are logged, and the recorded run once the recorder has posted it (the race counts as finished then).
#include <memory>

namespace mx::app {

class MainJobRace {
public:
    // Hands the first MX division's first track to the scene loader; false (logged) when the menus
    // know no such division.
    static bool Enter();
    // Puts the rider script and the race log into the track scene just loaded.
    static void OnTrackSceneLoaded();

    static bool Finished();
    static float RaceTime();
    // Back to no race, for a second run in the same process.
    static void Reset();
    // Whether the scripted rider rides (the main job) or a person does, with the keys (the window).
    static void set_ScriptedRider(bool scripted);
};

}  // namespace mx::app
