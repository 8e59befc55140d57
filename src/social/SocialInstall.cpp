#include "src/social/SocialInstall.h"

#include "src/account/economy/IUtcClock.h"
#include "src/social/leagues/LeagueTemplates.h"
#include "src/social/leagues/RatingSystem.h"

namespace mx {

void SocialInstall::UseClock(std::shared_ptr<const IUtcClock> clock) {
    RatingSystem::UseClock(std::move(clock));
}

void SocialInstall::RegisterTemplates() {
    LeagueTemplates::Register();
}

void SocialInstall::BuildMenu() {
    RatingSystem::Instance();
}

}  // namespace mx
