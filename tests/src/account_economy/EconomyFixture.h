#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "src/account/profile/IUserIdSource.h"
#include "src/account/currency/IRefillBookkeeping.h"
#include "tests/support/ServiceNeighbours.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/content/tuning/LoadedParameters.h"
#include "src/content/tuning/LoadedParametersEconomyTuning.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "tests/support/TestFolders.h"

namespace mx {

// A running engine on a fresh persistent folder (empty preference store) and a tuning holder of the
// test's own in place of the application's.
class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = mx::test::FreshTestFolder("mx_econ_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = folder_.string();
        runtime_ = std::make_unique<engine::Runtime>(settings);
        tuningHost_ = engine::GameObject::Create("Tuning");
        tuningHost_->SetActive(false);  // not woken: holds only what the test gives it
        tuning_ = tuningHost_->AddComponent<LoadedParameters>();
        // The account's neighbours this suite does without: no signed-in user, no refill bookkeeping.
        test::RegisterNone<IUserIdSource, IRefillBookkeeping>();
        AllServices::Container().RegisterSingle<IEconomyTuning>(
            std::shared_ptr<IEconomyTuning>(std::make_shared<LoadedParametersEconomyTuning>(tuning_)));
    }
    void TearDown() override {
        AllServices::Container().Clear();
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    engine::GameObject* tuningHost_ = nullptr;
    LoadedParameters* tuning_ = nullptr;
    // The records the costs are read from.
    LoadedParameters& tuning() { return *tuning_; }
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace mx
