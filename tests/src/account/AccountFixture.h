#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/BackendSettings.h"
#include "src/account/CloudMessagesService.h"
#include "src/account/GeoCountry.h"
#include "src/account/ProfileServerCommands.h"
#include "tools/backend/Backend.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestFolders.h"
#include "tests/support/Frames.h"

namespace mx::test {

// A running engine on a fresh persistent folder, and the local backend on a free loopback port that
// is both the account service and the game service. The client starts without a token.
class AccountFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_account_", "_" + std::to_string(++runs_));
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);

        backend::BackendOptions options;
        options.worker_threads = 64;  // the sender table keeps every request of the client in flight at once
        server_ = test::StartLocalBackend(folder_, options);
        port_ = server_->Port();
        ASSERT_NE(port_, 0) << server_->LastError();
        base_ = "http://127.0.0.1:" + std::to_string(port_);

        BackendSettings local;
        local.accountPort = port_;
        local.geoLocationBase = base_;
        BackendSettings::Set(local);
        ProfileServerCommands::_сonnectionServerGame = base_;
        GeoCountry::ResetRunState();
        CloudMessagesService::ResetRunState();
        client_ = ProfileServerCommands::Instance();
        ASSERT_NE(client_, nullptr);
        client_->SetToken(std::nullopt);
    }

    void TearDown() override {
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        server_.reset();
        BackendSettings::Reset();
        ProfileServerCommands::_сonnectionServerGame.clear();
        GeoCountry::ResetRunState();
        CloudMessagesService::ResetRunState();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static backend::ScriptedReply Answer(int status, std::string body) {
        backend::ScriptedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }

    // Runs frames until `done` holds (each frame first waits briefly for network activity).
    bool Pump(const std::function<bool()>& done, int maxFrames = 3000) {
        return PumpFrames(*runtime_, done, maxFrames);
    }

    // Every transfer of the loop has finished and its callbacks have run.
    bool Settle() { return SettleTransfers(*runtime_, 3000, 2); }

    static inline int runs_ = 0;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<backend::Backend> server_;
    int port_ = 0;
    std::string base_;
    ProfileServerCommands* client_ = nullptr;
};

}  // namespace mx::test
