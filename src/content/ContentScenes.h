#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {

// The content code's objects of each game scene. The composition root registers the scenes and builds
// each from these and the other subsystems' view builders.
class ContentScenes {
public:
    ContentScenes() = delete;

    // "Splash", "Loading", "_MenuScene_fixShirtPant", "TracksGenerator", "Tutorial_v2", "Practice_1",
    // "Tutorial_Lessons".
    static const std::vector<std::string>& SceneNames();

    // What the menu's start-game order waits on, each given the order's object to build on or beside:
    // the main bundle groups' download and the first rider setup.
    struct MenuOrderParts {
        std::function<engine::MonoBehaviour*(engine::GameObject& order)> updateMainBundleHandler;
        std::function<engine::MonoBehaviour*(engine::GameObject& order)> riderSetup;
    };

    // The splash's hand-over to the menu once the bundle catalogue is read.
    static void BuildSplash();
    // The menu's start-game order with its two parts, and the cover in front of the menu.
    static void BuildMenu(const MenuOrderParts& parts);
    // Track, tutorial and practice scenes: the root object and the cover their own flow hides.
    static void BuildLevelScene(const std::string& rootName);

    // What the game's first scene holds from the content code: the scene loader with the script that
    // starts the game, the debug switches read from our settings file, and the game dictionary. Call it
    // inside the first scene's builder.
    static void BuildFirstScene();

    // The loading scene's objects (the "LoaderSlider" progress slider and the tips panel), for scenes
    // and tests that need a loading screen.
    static void BuildLoadingScreen();
};

}  // namespace mx
