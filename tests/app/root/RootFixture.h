#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "src/account/BackendSettings.h"
#include "src/content/download/FileStoreSettings.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/order/OrderActions.h"
#include "tests/support/Frames.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// A running engine on a fresh persistent folder with the shipped data, for tests that compose the game
// through its root (RunToTheMenu: the shipped game against the local backend up to the menu); the
// composition is released before the engine goes.
class RootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("mx_root_");
        substitutes.persistentFolder = Persistent();
        substitutes.dataFolder = MX_TEST_SHIPPED_DATA_DIR;
        engine::RuntimeSettings settings = root::GameRoot::EngineSettings(substitutes);
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        OrderActions::ResetRunState();
    }

    void TearDown() override {
        root::GameRoot::Release();
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        OrderActions::ResetRunState();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path Persistent() const { return folder_ / "persistent"; }

    // The shipped game against the local backend, from the first scene to the order's Complete.
    // `eachFrame` looks at the game after every frame of the run.
    void RunToTheMenu(const std::function<void()>& eachFrame = {}) {
        backend::BackendOptions options;
        options.content_folder = MX_TEST_SHIPPED_DATA_DIR;
        server_ = StartLocalBackend(folder_, options);
        ASSERT_NE(server_->Port(), 0) << server_->LastError();
        BackendSettings backend;
        backend.accountPort = server_->Port();
        backend.geoLocationBase = server_->BaseUrl();
        substitutes.backend = backend;
        FileStoreSettings files = FileStoreSettings::Current();
        files.baseUrl = server_->BaseUrl() + "/files";
        substitutes.fileStore = files;
        substitutes.riderSetupScript = folder_ / "rider_setup.json";
        std::ofstream(substitutes.riderSetupScript)
            << R"({"nickname": "Rider07", "jerseyNumber": "7", "buttpatch": 1})";
        PrefsHelper::SetInt(PrefsKeys::LastTutorial, 1);  // no tutorial offer in a release build's first run

        root::GameRoot::Compose(substitutes);
        root::GameRoot::RegisterScenes();
        ASSERT_TRUE(engine::SceneManager::LoadSceneAsync(root::GameRoot::FirstScene));
        EXPECT_TRUE(PumpFrames(
            *runtime_,
            [&eachFrame] {
                if (eachFrame) eachFrame();
                return OrderActions::IsCompleted();
            },
            3000));
    }

    root::Substitutes substitutes;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<backend::Backend> server_;
};

}  // namespace mx::test
