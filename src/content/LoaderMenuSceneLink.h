#pragma once

#include "src/frame/order/IMenuSceneLoader.h"

namespace mx {

// The scene loader as the start-game order, the splash and the profile manager reach it through the
// service container (they are built before it). Forwards to Loader::Instance().
class LoaderMenuSceneLink final : public IMenuSceneLoader {
public:
    bool IsFirstTutorialsCompleted() const override;
    void CheckNeedTutorials() override;
    void LoadMainMenuSceneDirectlySync() override;
};

}  // namespace mx
