/*
 * Puts the account code's objects where the rest of the game looks them up. Three interfaces go
 * into the service container at once, while the profile facade is handed to the bootstrap under
 * its own step.
 */
#include "src/account/sync/SyncInstall.h"

#include <memory>

#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/ICurrencyMerge.h"
#include "src/account/profile/ILoginSync.h"
#include "src/account/sync/LoginSync.h"
#include "src/account/sync/ProfileCoinsEarned.h"
#include "src/account/sync/ProfileService.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServices.h"
#include "src/frame/ServiceOrder.h"

namespace mx {

void SyncInstall::Install() {
    AllServices& container = AllServices::Container();
    // One LoginSync object serves both interfaces: the two converted pointers share ownership, so
    // replacing one registration leaves the object alive for the other.
    auto sync = std::make_shared<LoginSync>();
    container.RegisterSingle<ILoginSync>(std::shared_ptr<ILoginSync>(sync));
    container.RegisterSingle<ICurrencyMerge>(std::shared_ptr<ICurrencyMerge>(sync));
    container.RegisterSingle<ICoinsEarnedStats>(
        std::shared_ptr<ICoinsEarnedStats>(std::make_shared<ProfileCoinsEarned>()));
    AllServiceBootstrap::Provide(AllServiceBootstrap::Step::ProfileService, Registrations::NewObject<ProfileService>());
}

}  // namespace mx
