/*
 * Registers the social subsystem: the avatar service as a bootstrap step, and the rating,
 * portrait, sign-in, screen and leaderboard services in the container. It also reaches outside the
 * container, giving the start-order popups their login functions and storing the top bar's sliders
 * in the shared composition state.
 */
#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "app/root/bind/AvatarServiceOpponentAvatars.h"
#include "app/root/bind/LeaderboardPopupDivisions.h"
#include "app/root/bind/AvatarRiderPortraits.h"
#include "src/account/profile/IProfileSocial.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/ui/StartOrderPopups.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/levels/IDivisionLeaderboard.h"
#include "src/replays/IOpponentAvatars.h"
#include "src/race/results/IRiderPortraits.h"
#include "src/social/SocialInstall.h"
#include "src/social/avatars/AvatarService.h"
#include "src/social/leagues/RatingSystemLink.h"
#include "src/social/login/SocialScreens.h"
#include "src/social/signin/SocialSignIn.h"
#include "src/social/topbar/TopBarSliders.h"

namespace mx::root {

using Step1 = AllServiceBootstrap::Step;
using Step2 = AllServiceBootstrap2::Step;

void ComposeSocial(AllServices& c) {
    AllServiceBootstrap::Provide(Step1::AvatarService, Registrations::SingletonInstance<AvatarService>());
    Put<IRatingSystem>(c, Make<IRatingSystem, RatingSystemLink>());
    Put<IOpponentAvatars>(c, Make<IOpponentAvatars, AvatarServiceOpponentAvatars>());  // the opponent search's
    Put<IRiderPortraits>(c, Make<IRiderPortraits, AvatarRiderPortraits>());
    // Before the profile manager starts: it listens to the sign-in events from its start.
    Put<IProfileSocial>(c, Make<IProfileSocial, SocialSignIn>());
    Put<ISocialScreens>(c, Make<ISocialScreens, SocialScreens>());
    // The binding looks for the popup controller on each Show, so it can be registered before that
    // controller exists.
    Put<IDivisionLeaderboard>(c, Make<IDivisionLeaderboard, LeaderboardPopupDivisions>());  // the division cards'
    // The frame's start-order popups get the login popup's functions by address, apart from the
    // ISocialScreens service above. Their order matters: the first shows the login, the second
    // closes the waiting popup.
    StartOrderPopups::SetSocialPopups(&SocialScreens::ShowReturnedLoginToFacebook, &SocialScreens::CloseAwaitLogin);
    // The top bar's currency bars, which the refill timers move.
    State().topBarSliders = std::make_shared<TopBarSliders>();
    SocialInstall::RegisterTemplates();
}

}  // namespace mx::root
