/*
 * Registers the profile services: the manager goes to its step of the second bootstrap, the
 * settings names go into the container as a ready instance, and the login sync's place is filled
 * last.
 */
#include "src/account/profile/ProfileInstall.h"

#include <memory>

#include "src/account/profile/ILoginSync.h"
#include "src/account/profile/ProfileManager.h"
#include "src/account/profile/ProfileSettingsNames.h"
#include "src/account/profile/standin/StandinLoginSync.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"

namespace mx {

void ProfileInstall::Install() {
    AllServiceBootstrap2::Provide(AllServiceBootstrap2::Step::ProfileManager,
                                  Registrations::SingletonInstance<ProfileManager, IProfilePrefsSync, IOrderProfile>());
    AllServices::Container().RegisterSingle<ISettingsProfile>(
        std::shared_ptr<ISettingsProfile>(std::make_shared<ProfileSettingsNames>()));
    RegisterStandIns();
}

void ProfileInstall::RegisterStandIns() {
    // Applies only while ILoginSync has no service, so one registered earlier stays.
    AllServices::Container().RegisterSingleWhenAbsent<ILoginSync, standin::StandinLoginSync>();
}

}  // namespace mx
