// The SDL output, when a device opens (SDL's dummy driver stands in for a sound card).
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(AudioDevice, OpensThroughSdlAndFallsBackToSilent) {
    auto& sys = AudioSystem::Instance();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    sys.Initialize(true);
    if (!sys.deviceOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_EQ(sys.output(), AudioSystem::Output::Device);
    sys.Initialize(false);
    EXPECT_EQ(sys.output(), AudioSystem::Output::Silent);
    EXPECT_FALSE(sys.deviceOpen());
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sys.Initialize(true);
    EXPECT_EQ(sys.output(), AudioSystem::Output::Silent) << "a device that does not open leaves the silent output";
    ::unsetenv("SDL_AUDIODRIVER");
    sys.Shutdown();
}

}  // namespace
}  // namespace engine
