/*
 * Passes the menu request to the scene loader and drops it when there is none.
 */
#include "app/root/bind/LoaderMenuLoading.h"

#include "src/content/Loader.h"

namespace mx::root {

void LoaderMenuLoading::LoadMainMenuScene() {
    if (Loader* loader = Loader::Instance()) loader->LoadMainMenuScene();
}

}  // namespace mx::root
