#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/OrderActions.h"
#include "tests/support/TestFolders.h"

namespace mx::test {

// A running engine on a fresh persistent folder with the shipped data, for tests that compose the game
// through its root; the composition is released before the engine goes.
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

    root::Substitutes substitutes;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace mx::test
