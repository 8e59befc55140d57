#pragma once
// The main job's first tutorial: a new player's start-game order offers it in the menu; the run takes
// the offer (its yes button), and in the tutorial scene the tutorial's scripted player follows each
// step's instruction (in a window the person plays it) until the tutorial hands back to the menu,
// where the road goes on.
namespace engine {
class Scene;
}

namespace mx::app {

class MainJobTutorial {
public:
    // Each frame of the run: takes the tutorial offer while the order waits on it.
    static void Frame();
    // Puts the scripted player and the tutorial's log into the tutorial scene just loaded.
    static void OnTutorialSceneLoaded(const engine::Scene& scene);
    // The tutorial reached its end (its last queue done, the menu asked for).
    static bool Finished();
    static void set_ScriptedPlayer(bool scripted);
};

}  // namespace mx::app
