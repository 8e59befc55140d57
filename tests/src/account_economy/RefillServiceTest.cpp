#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "src/frame/popups/IRefillPopupGate.h"
#include "tests/support/ServiceNeighbours.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequestSystem.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/Currency.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/economy/RefillBookkeeping.h"
#include "src/account/economy/RefillTimer.h"
#include "src/account/economy/RefillTimersManger.h"
#include "src/content/tuning/LoadedParametersEconomyTuning.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "tools/backend/Backend.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestFolders.h"

namespace mx {
namespace {

struct Clock : IUtcClock {
    std::int64_t now = 1'700'000'000'000;
    std::int64_t NowMilliseconds() const override { return now; }
};

// The game service keeps the refill start across runs: a run posts it, a later run (an hour on, the
// app closed in between) reads it back after login and refills at once. Each run is a fresh engine on
// the same store and backend, as after a restart.
class RefillServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test::FreshTestFolder("mx_refill_");
        server_ = test::StartLocalBackend(folder_);
        ASSERT_NE(server_->Port(), 0) << server_->LastError();
        backend::PlayerSeed seed;
        seed.device_id = "refill-phone";
        seed.fuel_capacity = 100;
        player_ = server_->SeedPlayer(seed);
        ASSERT_TRUE(player_.ok) << player_.error;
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
        // The application's tuning holder, as the game binds it: every refill time at its default.
        test::RegisterNone<IRefillPopupGate>();  // no popups
        AllServices::Container().RegisterSingle<IEconomyTuning>(
            std::shared_ptr<IEconomyTuning>(std::make_shared<LoadedParametersEconomyTuning>()));
        ProfileServerCommands::_сonnectionServerGame = server_->BaseUrl();
        ProfileServerCommands::Instance()->SetToken(player_.access_token);
        fuel_ = std::make_unique<Currency>("Fuel", false, nullptr, nullptr, 100);
        fuel_->InitValue();
        fuel_->set_MaxValue(100);
    }
    void EndRun() {
        fuel_.reset();
        AllServices::Container().Clear();
        runtime_.reset();
        engine::storage::PlayerPrefs::Close();
        ProfileServerCommands::_сonnectionServerGame.clear();
    }
    bool Pump(const std::function<bool()>& done) {
        auto& web = runtime_->GetSystem<engine::web::WebRequestSystem>();
        for (int i = 0; i < 2000 && !done(); ++i) {
            if (web.activeCount() > 0) web.WaitForActivity(5);
            engine::MainThreadDispatcher::WaitForWorkers();
            runtime_->Step(0.0f);
        }
        return done();
    }
    int Posts() const { return static_cast<int>(server_->Requests("/currency/flush", "POST").size()); }

    std::filesystem::path folder_;
    std::unique_ptr<backend::Backend> server_;
    backend::SeededPlayer player_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<Currency> fuel_;
    Clock clock_;
    engine::LogCapture log_;
};

TEST_F(RefillServiceTest, TheServicesRefillStartAnchorsTheCountdownAfterARestart) {
    // Run 1: spending to 20 starts a refill; the service has none yet, so ours is posted.
    RefillBookkeeping bookkeeping([] { return ProfileServerCommands::Instance(); }, &clock_);
    const std::int64_t started = clock_.now;
    fuel_->set_Value(20);
    bookkeeping.FuelValueChanged("20");
    ASSERT_TRUE(Pump([&] { return Posts() == 1; }));
    EXPECT_EQ(server_->LastRequest("/currency/flush", "POST")->body, "{\"fuel\":" + std::to_string(started) + "}");
    // The stored target would say the same; damage it, so only the service's start can be the anchor.
    engine::storage::PlayerPrefs::SetString("FuelRefillTimer", "Cancelled");

    // Run 2, five minutes on: after login the timer counts down to the service's start + 600 s.
    EndRun();
    StartRun();
    fuel_->set_Value(20);
    clock_.now = started + 5 * 60'000;
    auto* host = engine::GameObject::Create("Timers");
    host->SetActive(false);
    PrefsHelper::SetInt("RefillFirstStart", 1);  // not the install's first start: no fuel fill
    auto* manager = host->AddComponent<RefillTimersManger>(
        std::vector<RefillTimer*>{}, nullptr, nullptr,
        [this](CurrencyType t) { return t == CurrencyType::Fuel ? fuel_.get() : nullptr; });
    RefillTimer* timer = manager->AddTimer(std::make_unique<RefillTimer>(CurrencyType::Fuel, nullptr, nullptr, &clock_,
                                                                         [this](CurrencyType) { return fuel_.get(); }));
    host->SetActive(true);
    EventManager::Instance().Invoke(AutorizationProcessComplete());
    ASSERT_TRUE(Pump([&] { return timer->Initialized(); }));
    timer->ProcessTimer();
    ASSERT_TRUE(timer->Target().has_value());
    EXPECT_EQ(*timer->Target(), started + 600'000);
    timer->ProcessTimer();
    timer->ProcessTimer();
    EXPECT_EQ(timer->State(), RefillTimerState::Countdown);
    EXPECT_EQ(fuel_->Value(), 20);

    // Run 3, an hour on: the first countdown step finds the target passed and fills at once.
    EndRun();
    StartRun();
    fuel_->set_Value(20);
    clock_.now = started + 60 * 60'000;
    RefillTimer later(CurrencyType::Fuel, nullptr, nullptr, &clock_, [this](CurrencyType) { return fuel_.get(); });
    RefillTimersManger again({&later}, nullptr, nullptr, [this](CurrencyType) { return fuel_.get(); });
    again.InitializeTimers(true);
    ASSERT_TRUE(Pump([&] { return later.Initialized(); }));
    for (int i = 0; i < 4; ++i) later.ProcessTimer();
    EXPECT_EQ(fuel_->Value(), 100);
}

}  // namespace
}  // namespace mx
