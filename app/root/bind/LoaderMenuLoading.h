#pragma once

#include "src/frame/dev/ILoadMenuScene.h"

namespace mx::root {

// The menu button's loading of the menu through the scene loader's queue.
class LoaderMenuLoading final : public ILoadMenuScene {
public:
    void LoadMainMenuScene() override;
};

}  // namespace mx::root
