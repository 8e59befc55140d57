/*
 * Hands the second bootstrap a singleton registration of PopupController, filed under the step of
 * that name.
 */
#include "src/frame/ui/FrameUiInstall.h"

#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/ui/PopupController.h"

namespace mx {

void InstallFrameUi() {
    AllServiceBootstrap2::Provide(AllServiceBootstrap2::Step::PopupController,
                                  Registrations::SingletonInstance<PopupController>());
}

}  // namespace mx
