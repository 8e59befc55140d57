/*
 * Registers the account services along two routes. Objects tied to a start-up step go to one of
 * the two bootstraps under that step's name, and the others are put into the container under the
 * interface their users ask for. The shared composition state must already hold the clock when
 * this runs.
 */
#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "src/account/AccountInstall.h"
#include "src/account/CloudMessagesService.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/ICurrencyMerge.h"
#include "src/account/currency/ILowFuelEnergyPopup.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/economy/LowEnergyFuelPopupOpener.h"
#include "src/account/economy/RefillBookkeeping.h"
#include "src/account/profile/ILoginSync.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/account/profile/ProfileManager.h"
#include "src/account/profile/ProfileManagerUserId.h"
#include "src/account/profile/ProfileSettingsNames.h"
#include "src/account/sync/LoginSync.h"
#include "src/account/sync/ProfileCoinsEarned.h"
#include "src/account/sync/ProfileService.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/IProfilePrefsSync.h"
#include "src/frame/order/IOrderProfile.h"
#include "src/frame/settings/ISettingsProfile.h"

namespace mx::root {

using Step1 = AllServiceBootstrap::Step;
using Step2 = AllServiceBootstrap2::Step;

void ComposeAccount(AllServices& c) {
    const Composition& state = State();
    AllServiceBootstrap::Provide(Step1::ProfileService, Registrations::NewObject<ProfileService>());
    AllServiceBootstrap::Provide(Step1::CloudMessagesService, Registrations::NewObject<CloudMessagesService>());
    // The further template arguments are the interfaces the manager is registered under. The prefs
    // updater set up in ComposeFrame asks the container for IProfilePrefsSync, so dropping that
    // one here would leave it without its source.
    AllServiceBootstrap2::Provide(Step2::ProfileManager,
                                  Registrations::SingletonInstance<ProfileManager, IProfilePrefsSync, IOrderProfile>());
    Put<IUserIdSource>(c, Make<IUserIdSource, ProfileManagerUserId>());  // the currency queues' and the replays'
    // One LoginSync object stands behind both interfaces, so the login sync and the currency merge
    // work on the same state. Two separate Make calls would split it.
    auto loginSync = std::make_shared<LoginSync>();
    Put<ILoginSync>(c, As<ILoginSync>(loginSync));
    Put<ICurrencyMerge>(c, As<ICurrencyMerge>(loginSync));
    Put<ICoinsEarnedStats>(c, Make<ICoinsEarnedStats, ProfileCoinsEarned>());
    // The server commands are passed as a getter, so their instance is looked up when needed and
    // not while composing. The clock is read right here as a raw pointer that does not own it, so
    // the composition state has to keep it alive as long as the bookkeeping uses it.
    Put<IRefillBookkeeping>(c, Make<IRefillBookkeeping, RefillBookkeeping>(
                                   [] { return ProfileServerCommands::Instance(); }, state.clock.get()));
    Put<ILowFuelEnergyPopup>(c, Make<ILowFuelEnergyPopup, LowEnergyFuelPopupOpener>());
    Put<ISettingsProfile>(c, Make<ISettingsProfile, ProfileSettingsNames>());
    AccountInstall::RegisterComponentTypes();
}

}  // namespace mx::root
