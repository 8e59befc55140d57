#include "src/account/currency/CurrencyInstall.h"

#include <memory>

#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/ICurrencyMerge.h"
#include "src/account/currency/ICurrencyUser.h"
#include "src/account/currency/ILowFuelEnergyPopup.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/currency/ProfileManagerCurrencyUser.h"
#include "src/account/currency/standin/StandinCoinsEarnedStats.h"
#include "src/account/currency/standin/StandinCurrencyMerge.h"
#include "src/account/currency/standin/StandinLowFuelEnergyPopup.h"
#include "src/account/currency/standin/StandinRefillBookkeeping.h"
#include "src/frame/AllServices.h"

namespace mx {

namespace {

template <class TService, class TImpl>
void RegisterWhenAbsent() {
    AllServices& container = AllServices::Container();
    if (container.Single<TService>() != nullptr) return;
    container.RegisterSingle<TService>(std::shared_ptr<TService>(std::make_shared<TImpl>()));
}

}  // namespace

void CurrencyInstall::Install() {
    RegisterWhenAbsent<ICurrencyUser, ProfileManagerCurrencyUser>();
    RegisterStandIns();
}

void CurrencyInstall::RegisterStandIns() {
    RegisterWhenAbsent<ICoinsEarnedStats, standin::StandinCoinsEarnedStats>();
    RegisterWhenAbsent<ICurrencyMerge, standin::StandinCurrencyMerge>();
    RegisterWhenAbsent<IRefillBookkeeping, standin::StandinRefillBookkeeping>();
    RegisterWhenAbsent<ILowFuelEnergyPopup, standin::StandinLowFuelEnergyPopup>();
}

}  // namespace mx
