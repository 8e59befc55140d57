/*
 * Looks the scene loader up at each call; if the container gives none, the call does nothing.
 */
#include "src/frame/dev/GameController.h"

#include "src/frame/AllServices.h"
#include "src/frame/dev/ILoadMenuScene.h"

namespace mx {

void GameController::LoadMenuScene() {
    if (ILoadMenuScene* loader = AllServices::Container().Single<ILoadMenuScene>()) loader->LoadMainMenuScene();
}

}  // namespace mx
