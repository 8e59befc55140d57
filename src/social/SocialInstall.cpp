#include "src/social/SocialInstall.h"

#include "src/account/profile/IProfileSocial.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServices.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/social/standin/AvatarService.h"
#include "src/social/standin/StandinProfileSocial.h"
#include "src/social/standin/StandinRatingSystem.h"
#include "src/social/standin/StandinSocialScreens.h"

namespace mx {

void SocialInstall::RegisterStandIns() {
    AllServices& container = AllServices::Container();
    container.RegisterSingleWhenAbsent<IProfileSocial, standin::StandinProfileSocial>();
    container.RegisterSingleWhenAbsent<IRatingSystem, standin::StandinRatingSystem>();
    container.RegisterSingleWhenAbsent<ISocialScreens, standin::StandinSocialScreens>();
    standin::StandinSocialScreens::RegisterTemplates();
    if (!AllServiceBootstrap::IsProvided(AllServiceBootstrap::Step::AvatarService))
        AllServiceBootstrap::Provide(AllServiceBootstrap::Step::AvatarService,
                                     Registrations::SingletonInstance<standin::AvatarService>());
}

}  // namespace mx
