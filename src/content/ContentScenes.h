#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace mx {

// The game's scenes and what each holds so far. The content code registers a builder per scene that
// places its own objects; other subsystems add theirs with AddToScene from their install code (before
// the scene loads), in call order, so a scene grows by adding, never by rewriting a builder.
class ContentScenes {
public:
    ContentScenes() = delete;

    using Part = std::function<void(engine::Scene scene)>;

    // "Splash", "Loading", "_MenuScene_fixShirtPant", "TracksGenerator", "Tutorial_v2", "Practice_1".
    static const std::vector<std::string>& SceneNames();

    // Registers the builder of every scene with the running engine (builders are per engine run).
    static void Register();

    // A part built into the named scene after the content code's own objects. Process-wide.
    static void AddToScene(std::string sceneName, Part part);
    // Forgets every added part (a new run in the same process, tests).
    static void ClearAddedParts();

    // What the game's first scene holds from the content code: the scene loader with the script that
    // starts the game, the debug switches read from our settings file, and the game dictionary. Call it
    // inside the first scene's builder.
    static void BuildFirstScene();

    // The loading scene's objects (the "LoaderSlider" progress slider and the tips panel), for scenes
    // and tests that need a loading screen.
    static void BuildLoadingScreen();

private:
    static void BuildScene(const std::string& name, engine::Scene scene);
};

}  // namespace mx
