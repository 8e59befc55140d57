#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// A button's way back to the menu: loads the menu scene through the loading scene.
class GameController : public engine::MonoBehaviour {
public:
    GameController() = default;
    GameController(const GameController&) = default;

    void LoadMenuScene();
};

}  // namespace mx
