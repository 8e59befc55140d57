#include "src/rewards/RewardsInstall.h"

#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/account/economy/standin/StandinEconomyGates.h"
#include "src/frame/AllServices.h"
#include "src/rewards/standin/StandinInappShop.h"

namespace mx {

void RewardsInstall::RegisterStandIns() {
    AllServices& container = AllServices::Container();
    // The economy's own stand-in only logs: a shop popup serves better until the shop's code comes.
    if (dynamic_cast<standin::StandinCurrencyShopGate*>(container.Single<ICurrencyShopGate>()))
        container.RegisterSingle<ICurrencyShopGate>(nullptr);
    container.RegisterSingleWhenAbsent<ICurrencyShopGate, standin::StandinCurrencyShop>();
    standin::StandinCurrencyShop::RegisterTemplate();
}

}  // namespace mx
