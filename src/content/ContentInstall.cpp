#include "src/content/ContentInstall.h"

#include <memory>

#include "src/content/GameDictionaryManager.h"
#include "src/content/LoaderMenuSceneLink.h"
#include "src/content/standin/NoLoadingTips.h"
#include "src/frame/order/standin/StandinBundleCatalogue.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"

namespace mx {

void ContentInstall::Install() {
    AllServiceBootstrap2::Provide(AllServiceBootstrap2::Step::GameDictionaryManager,
                                  Registrations::SingletonInstance<GameDictionaryManager>());
    AllServices& container = AllServices::Container();
    // Replaces the start-game order's stand-in, whichever install ran first.
    container.RegisterSingle<IMenuSceneLoader>(std::make_shared<LoaderMenuSceneLink>());
    container.RegisterSingleWhenAbsent<IBundleCatalogue, standin::StandinBundleCatalogue>();
    if (container.Single<ILoadingTipsSource>() == nullptr) {
        container.RegisterSingle<ILoadingTipsSource>(std::make_shared<standin::NoLoadingTips>());
    }
}

}  // namespace mx
