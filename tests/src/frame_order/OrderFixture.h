#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/IOrderProfile.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/SplashController.h"
#include "src/frame/order/standin/StandinBundleCatalogue.h"
#include "src/frame/order/standin/StandinFirstRiderSetup.h"
#include "src/frame/order/standin/StandinMenuContentUpdate.h"
#include "src/frame/order/standin/StandinMenuSceneLoader.h"
#include "src/frame/order/standin/StandinStartOrderPopups.h"
#include "src/frame/order/standin/StandinStartupChecks.h"
#include "tests/support/TestFolders.h"
#include "tests/support/MenuScene.h"

namespace mx::test {

using Conditions = OrderActions::Conditions;

// Records what the order asks of the profile manager; a test plays the profile manager's part.
struct FakeProfile : IOrderProfile {
    void FirstAuthorization() override { ++firstAuthorizations; }
    void CheckResyncProfile() override { ++resyncChecks; }
    void Authorization(bool erase, bool keep) override { authorizations.push_back({erase, keep}); }
    bool IsResyncProfile() const override { return resync; }

    int firstAuthorizations = 0;
    int resyncChecks = 0;
    std::vector<std::pair<bool, bool>> authorizations;
    bool resync = false;
};

// A running engine on a fresh persistent folder with the order's stand-ins registered and two scenes:
// "Splash" (a SplashController) and the menu (the order with a stand-in rider setup and content update,
// every entered state recorded in `entered`).
class OrderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_order_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = folder_.string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);

        OrderActions::ResetRunState();
        standin::StandinMenuContentUpdate::ResetRunState();
        auto& container = AllServices::Container();
        profile_ = std::make_shared<FakeProfile>();
        container.RegisterSingle<IOrderProfile>(std::shared_ptr<IOrderProfile>(profile_));
        loader_ = std::make_shared<standin::StandinMenuSceneLoader>();
        container.RegisterSingle<IMenuSceneLoader>(std::shared_ptr<IMenuSceneLoader>(loader_));
        popups_ = std::make_shared<standin::StandinStartOrderPopups>();
        container.RegisterSingle<IStartOrderPopups>(realPopups ? realPopups()
                                                               : std::shared_ptr<IStartOrderPopups>(popups_));
        checks_ = std::make_shared<standin::StandinStartupChecks>();
        container.RegisterSingle<IStartupChecks>(std::shared_ptr<IStartupChecks>(checks_));
        catalogue_ = std::make_shared<standin::StandinBundleCatalogue>();
        container.RegisterSingle<IBundleCatalogue>(std::shared_ptr<IBundleCatalogue>(catalogue_));

        RegisterOrderScenes(entered);
    }

    void TearDown() override {
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        OrderActions::ResetRunState();
        standin::StandinMenuContentUpdate::ResetRunState();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Loads the menu and runs a few frames; `entered` then holds this visit's states only.
    void VisitMenu(int frames = 3) {
        entered.clear();
        engine::SceneManager::LoadScene(IMenuSceneLoader::kMainMenuScene);
        for (int i = 0; i < frames; ++i) runtime_->Step();
    }

    static OrderActions* Order() { return OrderActions::Instance(); }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::shared_ptr<FakeProfile> profile_;
    std::shared_ptr<standin::StandinMenuSceneLoader> loader_;
    std::shared_ptr<standin::StandinStartOrderPopups> popups_;
    // Set before SetUp: the order's popups in place of the recording stand-in.
    std::function<std::shared_ptr<IStartOrderPopups>()> realPopups;
    std::shared_ptr<standin::StandinStartupChecks> checks_;
    std::shared_ptr<standin::StandinBundleCatalogue> catalogue_;
    std::vector<Conditions> entered;
};

}  // namespace mx::test
