#pragma once
// The scenes of the shipped game, each built from the subsystems' view builders.
#include <string>

namespace mx::root {

// The first scene: the start-up services, the scene loader and the dictionary.
void BuildFirstScene();
// A content scene by its name: the splash, the loading screen, the menu or a level scene.
void BuildScene(const std::string& name);

}  // namespace mx::root
