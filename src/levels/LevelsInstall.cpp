#include "src/levels/LevelsInstall.h"

#include <memory>

#include "src/frame/AllServices.h"
#include "src/levels/MenuLevelsSync.h"
#include "src/levels/standin/NoCurrencyAccounts.h"
#include "src/levels/standin/NoDivisionDownloads.h"
#include "src/levels/standin/ShippedLevelsCatalogue.h"
#include "src/levels/standin/StandinRaceSceneLink.h"

namespace mx {

void LevelsInstall::Install() {
    AllServices& container = AllServices::Container();
    if (container.Single<ILevelsCatalogueSource>() == nullptr) {
        container.RegisterSingle<ILevelsCatalogueSource>(std::make_shared<standin::ShippedLevelsCatalogue>());
    }
    if (container.Single<IDivisionDownloads>() == nullptr) {
        container.RegisterSingle<IDivisionDownloads>(std::make_shared<standin::NoDivisionDownloads>());
    }
    if (container.Single<ICurrencyAccounts>() == nullptr) {
        container.RegisterSingle<ICurrencyAccounts>(std::make_shared<standin::NoCurrencyAccounts>());
    }
    container.RegisterSingleWhenAbsent<IRaceSceneLink, standin::StandinRaceSceneLink>();
    // Unlike the ones above, this registration does not depend on what the container already
    // holds.
    container.RegisterSingle<ILevelMenus>(std::shared_ptr<ILevelMenus>(std::make_shared<MenuLevelsSync>()));
}

}  // namespace mx
