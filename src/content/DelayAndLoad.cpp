/*
 * Registers LoadSplash under the string that Start later passes to Invoke, so the two strings must
 * stay the same.
 */
#include "src/content/DelayAndLoad.h"

#include "engine/core/SceneManager.h"
#include "src/content/Loader.h"

namespace mx {

DelayAndLoad::DelayAndLoad() {
    RegisterMethod("LoadSplash", &DelayAndLoad::LoadSplash);
}

void DelayAndLoad::Start() {
    Invoke("LoadSplash", 0.5f);
}

void DelayAndLoad::LoadSplash() {
    engine::SceneManager::LoadSceneAsync(Loader::SplashScene, engine::LoadSceneMode::Single);
}

}  // namespace mx
