#include "src/social/SocialInstall.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "src/account/profile/IProfileSocial.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServices.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/social/standin/AvatarService.h"
#include "src/social/standin/StandinRatingSystem.h"

namespace mx {
namespace {

TEST(SocialInstall, StandInsFillOnlyEmptyPlacesAndTheAvatarStep) {
    engine::Runtime runtime;
    AllServices& c = AllServices::Container();
    c.RegisterSingle<IProfileSocial>(nullptr);
    c.RegisterSingle<ISocialScreens>(nullptr);
    auto real = std::make_shared<standin::StandinRatingSystem>();
    c.RegisterSingle<IRatingSystem>(std::shared_ptr<IRatingSystem>(real));

    SocialInstall::RegisterStandIns();
    EXPECT_NE(c.Single<IProfileSocial>(), nullptr);
    EXPECT_NE(c.Single<ISocialScreens>(), nullptr);
    // Comparing addresses matters because the object registered beforehand is itself a
    // StandinRatingSystem; a type check could not tell it from a replacement.
    EXPECT_EQ(c.Single<IRatingSystem>(), real.get());  // what was there stays
    ASSERT_TRUE(AllServiceBootstrap::IsProvided(AllServiceBootstrap::Step::AvatarService));
    AllServiceBootstrap::RegisterAll();
    EXPECT_NE(c.Single<standin::AvatarService>(), nullptr);

    // The step was provided statically, so it gets an empty action here.
    AllServiceBootstrap::Provide(AllServiceBootstrap::Step::AvatarService, {});
    c.RegisterSingle<IProfileSocial>(nullptr);
    c.RegisterSingle<ISocialScreens>(nullptr);
    c.RegisterSingle<IRatingSystem>(nullptr);
}

}  // namespace
}  // namespace mx
