/*
 * Asks the loader for the splash scene on Start; without a loader nothing happens.
 */
#include "src/content/FirstLoadScript.h"

#include "src/content/Loader.h"

namespace mx {

void FirstLoadScript::Start() {
    if (Loader* loader = Loader::Instance()) loader->LoadSplashScene();
}

}  // namespace mx
