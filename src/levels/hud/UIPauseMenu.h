#pragma once
// The level scene's pause button target: opens the pause popup and hides it again. The race runs on
// at normal speed behind the popup (the ride is against the clock and the ghosts).
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class UIPauseMenu : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> PauseMenu;

    void PauseGame();
    void UnpauseGame();
};

}  // namespace mx
