#pragma once

#include "src/frame/order/IMenuSceneLoader.h"

namespace mx::standin {

// Holds the scene loader's place for the start-game order, the splash and the profile manager until the
// real loader registers itself. The first tutorial counts as done once "LastTutorial" is 1 or more; with
// no tutorial scene yet, the tutorial offer's yes marks it done. The menu loads straight in single mode.
class StandinMenuSceneLoader : public IMenuSceneLoader {
public:
    bool IsFirstTutorialsCompleted() const override;
    void CheckNeedTutorials() override;
    void LoadMainMenuSceneDirectlySync() override;

    int directMenuLoads = 0;
};

}  // namespace mx::standin
