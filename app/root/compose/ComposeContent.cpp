/*
 * Registers the content services: the dictionary manager as a bootstrap step, then the scene
 * loading, holder, start-up check and tuning services in the container. Most are created here, but
 * the tuning source is taken from the shared composition state. The last calls set up the tuning
 * holder and start the maintenance listener.
 */
#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "app/root/bind/DictionaryLanguageFlags.h"
#include "app/root/bind/LoaderMenuLoading.h"
#include "src/account/economy/IEconomyTuning.h"
#include "src/content/GameDictionaryManager.h"
#include "src/content/ILoadingTipsSource.h"
#include "src/content/LoaderMenuSceneLink.h"
#include "src/content/holders/HoldersServiceLink.h"
#include "src/content/tuning/IStartupPopups.h"
#include "src/content/tuning/ITuningSource.h"
#include "src/content/tuning/LoadedParametersEconomyTuning.h"
#include "src/content/tuning/Maintenancece.h"
#include "src/content/tuning/StartupChecks.h"
#include "src/content/tuning/StartupPopups.h"
#include "src/content/tuning/TuningInstall.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/dev/ILoadMenuScene.h"
#include "src/frame/order/IBundleCatalogue.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/IStartupChecks.h"
#include "src/frame/panels/ILanguageFlags.h"

namespace mx::root {

using Step1 = AllServiceBootstrap::Step;
using Step2 = AllServiceBootstrap2::Step;

void ComposeContent(AllServices& c) {
    AllServiceBootstrap2::Provide(Step2::GameDictionaryManager,
                                  Registrations::SingletonInstance<GameDictionaryManager>());
    Put<IMenuSceneLoader>(c, Make<IMenuSceneLoader, LoaderMenuSceneLink>());
    // The flags object fetches the dictionary manager on each request, so it can be registered
    // before the manager's bootstrap step has run.
    Put<ILanguageFlags>(c, Make<ILanguageFlags, DictionaryLanguageFlags>());
    // This is a different interface from IMenuSceneLoader above, with its own object; replacing
    // one binding leaves the other as it was.
    Put<ILoadMenuScene>(c, Make<ILoadMenuScene, LoaderMenuLoading>());
    // The bundle catalogue and the loading tips are two faces of the same link object, so both
    // interfaces share whatever it holds.
    auto holders = std::make_shared<HoldersServiceLink>();
    Put<IBundleCatalogue>(c, As<IBundleCatalogue>(holders));
    Put<ILoadingTipsSource>(c, As<ILoadingTipsSource>(holders));
    Put<IStartupChecks>(c, Make<IStartupChecks, StartupChecks>());
    Put<IStartupPopups>(c, Make<IStartupPopups, StartupPopups>());
    // The object already in State().tuning is registered, not a new one, so it must be set before
    // this function runs. Whoever reads State().tuning and whoever asks the container then get the
    // same tuning.
    Put<ITuningSource>(c, As<ITuningSource>(State().tuning));
    Put<IEconomyTuning>(c, Make<IEconomyTuning, LoadedParametersEconomyTuning>());
    TuningInstall::ProvideHolder();
    // The game-service address arrives during the first scene, before the splash wakes its checks.
    Maintenancece::Listen();
}

}  // namespace mx::root
