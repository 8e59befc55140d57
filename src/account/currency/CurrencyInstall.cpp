/*
 * Fills the service container with the implementations the currency code looks up, leaving alone
 * whatever is already registered. Install adds the user id source and then calls RegisterStandIns
 * for the rest.
 */
#include "src/account/currency/CurrencyInstall.h"

#include <memory>

#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/ICurrencyMerge.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/account/currency/ILowFuelEnergyPopup.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/profile/ProfileManagerUserId.h"
#include "src/account/currency/standin/StandinCoinsEarnedStats.h"
#include "src/account/currency/standin/StandinCurrencyMerge.h"
#include "src/account/currency/standin/StandinLowFuelEnergyPopup.h"
#include "src/account/currency/standin/StandinRefillBookkeeping.h"
#include "src/frame/AllServices.h"

namespace mx {

void CurrencyInstall::Install() {
    AllServices::Container().RegisterSingleWhenAbsent<IUserIdSource, ProfileManagerUserId>();
    RegisterStandIns();
}

// A real implementation takes precedence only if it is registered before this runs, or if its own
// registration replaces an existing one. Calling this again changes nothing, because each
// interface is then taken.
void CurrencyInstall::RegisterStandIns() {
    AllServices::Container().RegisterSingleWhenAbsent<ICoinsEarnedStats, standin::StandinCoinsEarnedStats>();
    AllServices::Container().RegisterSingleWhenAbsent<ICurrencyMerge, standin::StandinCurrencyMerge>();
    AllServices::Container().RegisterSingleWhenAbsent<IRefillBookkeeping, standin::StandinRefillBookkeeping>();
    AllServices::Container().RegisterSingleWhenAbsent<ILowFuelEnergyPopup, standin::StandinLowFuelEnergyPopup>();
}

}  // namespace mx
