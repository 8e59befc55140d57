/*
 * Passes each call to the live Loader; without one the tutorial query answers false and the check
 * does nothing, while the direct menu load needs no instance.
 */
#include "src/content/LoaderMenuSceneLink.h"

#include "src/content/Loader.h"

namespace mx {

bool LoaderMenuSceneLink::IsFirstTutorialsCompleted() const {
    const Loader* loader = Loader::Instance();
    return loader != nullptr && loader->IsFirstTutorialsCompleted();
}

void LoaderMenuSceneLink::CheckNeedTutorials() {
    if (Loader* loader = Loader::Instance()) loader->CheckNeedTutorials();
}

void LoaderMenuSceneLink::LoadMainMenuSceneDirectlySync() {
    Loader::LoadMainMenuSceneDirectlySync();
}

}  // namespace mx
