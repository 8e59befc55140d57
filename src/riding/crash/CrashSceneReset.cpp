/*
 * Ties the clearing of the stored crash position to scene loading, through a subscription that
 * lasts as long as this system.
 */
#include "src/riding/crash/CrashSceneReset.h"

#include "engine/core/Runtime.h"
#include "src/riding/CrashMXController.h"

namespace mx {

CrashSceneReset::CrashSceneReset() {
    engine::SceneManager::sceneLoaded.Add(this, &CrashSceneReset::OnSceneLoaded);
}

// Must mirror the constructor's Add, or the event would keep a handler to a destroyed object.
CrashSceneReset::~CrashSceneReset() {
    engine::SceneManager::sceneLoaded.Remove(this, &CrashSceneReset::OnSceneLoaded);
}

void CrashSceneReset::Install() {
    if (engine::Runtime* rt = engine::Runtime::Current()) rt->GetSystem<CrashSceneReset>();
}

void CrashSceneReset::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    CrashMXController::ClearLatestCrashPosition();
}

}  // namespace mx
