#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/profile/IUserIdSource.h"
#include "src/account/currency/standin/StandinCoinsEarnedStats.h"
#include "src/account/currency/standin/StandinCurrencyMerge.h"
#include "src/account/currency/standin/StandinLowFuelEnergyPopup.h"
#include "src/account/currency/standin/StandinRefillBookkeeping.h"
#include "src/frame/AllServices.h"
#include "tools/backend/Backend.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestFolders.h"
#include "tests/support/Frames.h"

namespace mx::test {

// The signed-in user as a test sets it.
class TestUser : public IUserIdSource {
public:
    std::optional<int> UserId() const override { return id; }
    std::optional<int> id;
};

// An engine on a fresh persistent folder and the local backend on a free loopback port as the game
// service, with one seeded player whose token the client holds. The user of the queues is TestUser;
// the stand-ins are registered fresh for every test. Restart() ends the run (as a killed process would:
// nothing more is sent) and starts the same install again; store and backend keep their data.
class CurrencyFixture : public ::testing::Test {
protected:
    static constexpr int kUser = 42;

    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_currency_");
        server_ = test::StartLocalBackend(folder_);
        port_ = server_->Port();
        ASSERT_NE(port_, 0) << server_->LastError();
        backend::PlayerSeed seed;
        seed.device_id = "currency-phone";
        seed.coins = 100;
        seed.gems = 20;
        seed.energy_capacity = 100;
        seed.fuel_capacity = 100;
        player_ = server_->SeedPlayer(seed);
        ASSERT_TRUE(player_.ok) << player_.error;

        user_ = std::make_shared<TestUser>();
        user_->id = kUser;
        stats_ = std::make_shared<standin::StandinCoinsEarnedStats>();
        merge_ = std::make_shared<standin::StandinCurrencyMerge>();
        refill_ = std::make_shared<standin::StandinRefillBookkeeping>();
        popup_ = std::make_shared<standin::StandinLowFuelEnergyPopup>();
        auto& services = AllServices::Container();
        services.RegisterSingle<IUserIdSource>(std::shared_ptr<IUserIdSource>(user_));
        services.RegisterSingle<ICoinsEarnedStats>(std::shared_ptr<ICoinsEarnedStats>(stats_));
        services.RegisterSingle<ICurrencyMerge>(std::shared_ptr<ICurrencyMerge>(merge_));
        services.RegisterSingle<IRefillBookkeeping>(std::shared_ptr<IRefillBookkeeping>(refill_));
        services.RegisterSingle<ILowFuelEnergyPopup>(std::shared_ptr<ILowFuelEnergyPopup>(popup_));
        StartRun();
    }

    void TearDown() override {
        EndRun();
        server_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void StartRun() {
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        ProfileServerCommands::_сonnectionServerGame = server_->BaseUrl();
        ProfileServerCommands::Instance()->SetToken(player_.access_token);
    }

    void EndRun() {
        runtime_.reset();
        engine::storage::PlayerPrefs::Close();
        ProfileServerCommands::_сonnectionServerGame.clear();
    }

    void Restart() {
        EndRun();
        StartRun();
    }

    // A controller on a new scene object; it wakes at once and starts with the next frame.
    CurrencyController* MakeController() {
        auto* controller = engine::GameObject::Create("Currencies")->AddComponent<CurrencyController>();
        runtime_->Step();
        return controller;
    }

    // A controller holding the seeded player's coins and gems, as after a login sync.
    CurrencyController* MakeSyncedController() {
        CurrencyController* controller = MakeController();
        controller->Coins.set_Value(100);
        controller->Gems.set_Value(20);
        return controller;
    }

    // Runs frames until every transfer has finished and its callback has run.
    void Settle() { SettleTransfers(*runtime_, 3000, 2); }

    std::vector<backend::RecordedRequest> Posts(const std::string& path) const {
        return server_->Requests(path, "POST");
    }

    static backend::ScriptedReply Answer(int status, std::string body) {
        backend::ScriptedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }

    std::filesystem::path folder_;
    std::unique_ptr<backend::Backend> server_;
    int port_ = 0;
    backend::SeededPlayer player_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::shared_ptr<TestUser> user_;
    std::shared_ptr<standin::StandinCoinsEarnedStats> stats_;
    std::shared_ptr<standin::StandinCurrencyMerge> merge_;
    std::shared_ptr<standin::StandinRefillBookkeeping> refill_;
    std::shared_ptr<standin::StandinLowFuelEnergyPopup> popup_;
};

}  // namespace mx::test
