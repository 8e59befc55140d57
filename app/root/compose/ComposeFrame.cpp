/*
 * Registers the frame subsystem that the others build on. Flags, step routines, debugging, popups
 * and the prefs updater are handed to the bootstraps under their steps, while the popup gate,
 * start-order popups and external links go straight into the container. The install calls at the
 * end take no container; they register component types, behaviours and the settings template.
 */
#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/dev/ExternalLinks.h"
#include "src/frame/FlagsService.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/PrefsUpdaterService.h"
#include "src/frame/SteproutineRunnerService.h"
#include "src/frame/dev/DebugService.h"
#include "src/frame/order/IStartOrderPopups.h"
#include "src/frame/order/OrderInstall.h"
#include "src/frame/order/ui/StartOrderPopups.h"
#include "src/frame/panels/PanelsInstall.h"
#include "src/frame/popups/IRefillPopupGate.h"
#include "src/frame/popups/PopupsInstall.h"
#include "src/frame/popups/PopupsRefillGate.h"
#include "src/frame/settings/IExternalLinks.h"
#include "src/frame/settings/SettingsInstall.h"
#include "src/frame/setup/SetupInstall.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/views/ViewsInstall.h"

namespace mx::root {

using Step1 = AllServiceBootstrap::Step;
using Step2 = AllServiceBootstrap2::Step;

void ComposeFrame(AllServices& c) {
    // The registration kind differs by service: this one, the routine runner and the popup
    // controller are registered as singleton instances, the debug service and the prefs updater as
    // new objects.
    AllServiceBootstrap::Provide(Step1::FlagsService, Registrations::SingletonInstance<FlagsService>());
    AllServiceBootstrap::Provide(Step1::SteproutineRunnerService,
                                 Registrations::SingletonInstance<SteproutineRunnerService>());
    AllServiceBootstrap::Provide(Step1::DebugService, Registrations::NewObject<DebugService>());
    AllServiceBootstrap2::Provide(Step2::PopupController, Registrations::SingletonInstance<PopupController>());
    // Reads the profile manager back from the container: its step comes just before this one.
    AllServiceBootstrap2::Provide(Step2::PrefsUpdaterService, Registrations::NewObject<PrefsUpdaterService>([] {
                                      // The updater receives a getter and not the profile manager
                                      // itself. The container is asked only when the getter is
                                      // called, so nothing has to be registered under
                                      // IProfilePrefsSync while this function runs.
                                      return std::make_shared<PrefsUpdaterService>(
                                          [] { return AllServices::Container().Single<IProfilePrefsSync>(); });
                                  }));
    // The social popups that StartOrderPopups shows are handed to it separately, by ComposeSocial,
    // so this code does not depend on the social subsystem.
    Put<IStartOrderPopups>(c, Make<IStartOrderPopups, StartOrderPopups>());
    Put<IRefillPopupGate>(c, Make<IRefillPopupGate, PopupsRefillGate>());
    Put<IExternalLinks>(c, Make<IExternalLinks, ExternalLinksService>());
    OrderInstall::RegisterComponentTypes();
    PopupsInstall::RegisterComponentTypes();
    SetupInstall::RegisterComponentTypes();
    ViewsInstall::RegisterBehaviours();
    // The settings popup with the language list on its system tab.
    SettingsInstall::RegisterTemplate(PanelsInstall::AddLanguageList);
}

}  // namespace mx::root
