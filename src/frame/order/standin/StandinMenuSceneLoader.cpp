/*
 * Answers the tutorial question from one stored number and passes the menu load on to the scene
 * manager, counting those loads.
 */
#include "src/frame/order/standin/StandinMenuSceneLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx::standin {

bool StandinMenuSceneLoader::IsFirstTutorialsCompleted() const {
    return PrefsHelper::GetInt(PrefsKeys::LastTutorial, 0) >= 1;
}

void StandinMenuSceneLoader::CheckNeedTutorials() {
    engine::Debug::Log("Scene loader stand-in: no tutorial scene yet; the first tutorial counts as done");
    // Raises only values below 1: a stored 0 becomes 1, while a stored 3 stays 3 and no progress
    // is lost.
    if (PrefsHelper::GetInt(PrefsKeys::LastTutorial, 0) < 1) PrefsHelper::SetInt(PrefsKeys::LastTutorial, 1);
}

void StandinMenuSceneLoader::LoadMainMenuSceneDirectlySync() {
    ++directMenuLoads;
    engine::SceneManager::LoadSceneAsync(kMainMenuScene, engine::LoadSceneMode::Single);
}

}  // namespace mx::standin
