#include "src/presentation/PresentationInstall.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServices.h"
#include "src/frame/settings/IAudioSettings.h"
#include "src/presentation/standin/AudioService.h"

namespace mx {
namespace {

TEST(PresentationInstall, AudioSwitchesAndTheAudioStep) {
    engine::Runtime runtime;
    AllServices& c = AllServices::Container();
    c.RegisterSingle<IAudioSettings>(nullptr);

    PresentationInstall::RegisterStandIns();
    ASSERT_NE(c.Single<IAudioSettings>(), nullptr);
    EXPECT_TRUE(c.Single<IAudioSettings>()->IsMusicOn());  // nothing stored: on
    ASSERT_TRUE(AllServiceBootstrap::IsProvided(AllServiceBootstrap::Step::AudioService));
    AllServiceBootstrap::RegisterAll();
    EXPECT_NE(c.Single<standin::AudioService>(), nullptr);

    AllServiceBootstrap::Provide(AllServiceBootstrap::Step::AudioService, {});
    c.RegisterSingle<IAudioSettings>(nullptr);
}

}  // namespace
}  // namespace mx
