#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/LocalFacebookSdk.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/BackendSettings.h"
#include "src/account/GeoCountry.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/profile/ILoginSync.h"
#include "src/account/profile/IProfileSocial.h"
#include "src/account/profile/ProfileManager.h"
#include "src/account/profile/ProfileSettings.h"
#include "src/account/profile/standin/StandinLoginSync.h"
#include "tests/support/RecordingSocialSignIn.h"
#include "src/frame/AllServiceBootstrap2.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/SplashController.h"
#include "src/frame/order/standin/StandinBundleCatalogue.h"
#include "src/frame/order/standin/StandinFirstRiderSetup.h"
#include "src/frame/order/standin/StandinMenuContentUpdate.h"
#include "src/frame/order/standin/StandinMenuSceneLoader.h"
#include "src/frame/order/standin/StandinStartOrderPopups.h"
#include "src/frame/order/standin/StandinStartupChecks.h"
#include "tools/backend/Backend.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestFolders.h"
#include "tests/support/Frames.h"
#include "tests/support/MenuScene.h"

namespace mx::test {

using Conditions = OrderActions::Conditions;

// One install of the game on a fresh persistent folder, talking to the local backend on a free loopback
// port (account service, game service and geolocation). The stand-ins of the order and of the profile's
// neighbours are registered fresh; the scenes "Splash" and the menu (the order with the stand-in content
// update and rider setup, every entered state recorded in `entered`) are registered. Restart() ends the
// run and starts the same install again; the backend keeps its data.
class ProfileFixture : public ::testing::Test {
protected:
    static constexpr const char* kDeviceId = "phone-7f3a";

    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_profile_");
        server_ = test::StartLocalBackend(folder_);
        port_ = server_->Port();
        ASSERT_NE(port_, 0) << server_->LastError();
        StartRun();
    }

    void TearDown() override {
        EndRun();
        server_.reset();
        BackendSettings::Reset();
        ProfileSettings::Reset();
        engine::SdkSettings::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void StartRun() {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.deviceUniqueIdentifier = kDeviceId;
        settings.logToConsole = false;
        settings.randomSeed = randomSeed_++;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        log_ = std::make_unique<engine::LogCapture>();

        BackendSettings local;
        local.accountPort = port_;
        local.geoLocationBase = "http://127.0.0.1:" + std::to_string(port_);
        BackendSettings::Set(local);
        ProfileServerCommands::_сonnectionServerGame.clear();
        GeoCountry::ResetRunState();
        OrderActions::ResetRunState();
        standin::StandinMenuContentUpdate::ResetRunState();
        engine::SdkSettings::Set(sdkSettings_);
        engine::FacebookSdk::SetInstance(std::make_unique<engine::LocalFacebookSdk>());

        auto& container = AllServices::Container();
        sync_ = std::make_shared<standin::StandinLoginSync>();
        social_ = std::make_shared<RecordingSocialSignIn>();
        container.RegisterSingle<IProfileSocial>(std::shared_ptr<IProfileSocial>(social_));
        loader_ = std::make_shared<standin::StandinMenuSceneLoader>();
        container.RegisterSingle<IMenuSceneLoader>(std::shared_ptr<IMenuSceneLoader>(loader_));
        popups_ = std::make_shared<standin::StandinStartOrderPopups>();
        container.RegisterSingle<IStartOrderPopups>(std::shared_ptr<IStartOrderPopups>(popups_));
        container.RegisterSingle<IStartupChecks>(
            std::shared_ptr<IStartupChecks>(std::make_shared<standin::StandinStartupChecks>()));
        container.RegisterSingle<IBundleCatalogue>(
            std::shared_ptr<IBundleCatalogue>(std::make_shared<standin::StandinBundleCatalogue>()));
        // The account as the game composes it, with a recording login sync.
        root::Substitutes substitutes;
        substitutes.Replace<ILoginSync>(sync_);
        root::GameRoot::ComposeSubsystems({root::Subsystem::Account}, std::move(substitutes));

        RegisterOrderScenes(entered);
    }

    void EndRun() {
        root::GameRoot::Release();
        engine::FacebookSdk::SetInstance(nullptr);
        log_.reset();
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        ProfileServerCommands::_сonnectionServerGame.clear();
        GeoCountry::ResetRunState();
        OrderActions::ResetRunState();
        standin::StandinMenuContentUpdate::ResetRunState();
    }

    void Restart() {
        EndRun();
        entered.clear();
        StartRun();
    }

    // The second service bootstrap's profile-manager step, as the first scene runs it.
    ProfileManager* WakeProfileManager() {
        AllServiceBootstrap2::RegisterAll();
        return ProfileManager::Instance();
    }

    // Runs frames until `done` holds (each frame first waits briefly for network activity).
    bool Pump(const std::function<bool()>& done, int maxFrames = 3000) {
        return PumpFrames(*runtime_, done, maxFrames);
    }

    // Every transfer has finished and its callbacks have run.
    bool Settle() {
        const bool idle = SettleTransfers(*runtime_, 3000, 3);
        return idle && runtime_->GetSystem<engine::web::WebRequestSystem>().activeCount() == 0;
    }

    // The device authorization of a wakened manager, up to its completion.
    // Makes the menu scene the active one (its order runs too), as the social sign-in needs.
    void EnterMenu() {
        engine::SceneManager::LoadScene(IMenuSceneLoader::kMainMenuScene);
        runtime_->Step();
        runtime_->Step();
    }

    bool AuthorizeDevice(ProfileManager* manager) {
        manager->Authorization(false, false);
        return Pump([&] { return manager->IsAutorized() && manager->IsSyncEnded(); });
    }

    std::vector<backend::RecordedRequest> Requests(const std::string& path, const std::string& method = "") const {
        return server_->Requests(path, method);
    }

    static nlohmann::json Body(const backend::RecordedRequest& request) {
        return nlohmann::json::parse(request.body, nullptr, false);
    }

    static backend::ScriptedReply Answer(int status, std::string body) {
        backend::ScriptedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }

    // No line of the run's log holds the text.
    bool LogNeverShows(const std::string& secret) const {
        if (secret.empty()) return true;
        for (const auto& line : log_->lines()) {
            if (line.text.find(secret) != std::string::npos) return false;
        }
        return true;
    }

    // Nobody signs in unless a test says so (SdkSettings::Set, or this before a Restart).
    engine::SdkSettings sdkSettings_;
    int randomSeed_ = 4242;
    std::filesystem::path folder_;
    std::unique_ptr<backend::Backend> server_;
    int port_ = 0;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::LogCapture> log_;
    std::shared_ptr<standin::StandinLoginSync> sync_;
    std::shared_ptr<RecordingSocialSignIn> social_;
    std::shared_ptr<standin::StandinMenuSceneLoader> loader_;
    std::shared_ptr<standin::StandinStartOrderPopups> popups_;
    std::vector<Conditions> entered;
};

}  // namespace mx::test
