#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/sdk/VideoAds.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/currency/ICoinsEarnedStats.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/frame/AllServices.h"
#include "src/account/economy/SharedUtcClock.h"
#include "src/rewards/ads/TimedVideoAds.h"
#include "tests/support/ServiceNeighbours.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// A running engine on a fresh persistent folder, a settable UTC clock for the lootbox countdowns, our
// video-ad stand-in (ads ready at once, each 5 s long) and the currency accounts of the scene.
class RewardsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 16.0f;

    struct Clock final : IUtcClock {
        std::int64_t now = 1'800'000'000'000;
        std::int64_t NowMilliseconds() const override { return now; }
    };

    void SetUp() override {
        folder_ = FreshTestFolder("mx_rewards_");
        StartRun();
    }

    void TearDown() override {
        EndRun();
        SharedUtcClock::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void StartRun() {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = folder_.string();
        settings.frameDeltaTime = kFrame;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        RegisterNone<IUserIdSource, IRefillBookkeeping, ICoinsEarnedStats>();
        SharedUtcClock::Use(clock_);
        ads_ = &TimedVideoAds::Install();
        ads_->Initialize("korvo-mx", false);
        currencies_ = engine::GameObject::Create("Currencies")->AddComponent<CurrencyController>();
        runtime_->Step();
    }

    void EndRun() {
        AllServices::Container().Clear();
        runtime_.reset();
    }

    // A restart of the game: the run ends and the same install starts again on its stored data.
    void Restart() {
        EndRun();
        StartRun();
    }

    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) runtime_->Step(kFrame);
    }
    // Frames until done; false when it does not hold within the seconds.
    bool FramesUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += kFrame) runtime_->Step(kFrame);
        return done();
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::shared_ptr<Clock> clock_ = std::make_shared<Clock>();
    TimedVideoAds* ads_ = nullptr;
    CurrencyController* currencies_ = nullptr;
    engine::LogCapture log_;
};

}  // namespace mx::test
