/*
 * Drives the refill manager and the refill bookkeeping with two real currencies, a clock that
 * moves when a test writes to it, and a popup gate that counts its calls. Managers and timers
 * reach a currency through the fixture's lookup, so a test sets a value, makes a call and reads
 * back the currency, the timer state or a gate count. The bookkeeping test reads the stored target
 * of each currency from the preference store instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/account/currency/Currency.h"
#include "src/frame/popups/IRefillPopupGate.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/economy/RefillBookkeeping.h"
#include "src/account/economy/RefillTimer.h"
#include "src/account/economy/RefillTimersManger.h"
#include "src/account/economy/RefillValues.h"
#include "tests/src/account_economy/EconomyFixture.h"

namespace mx {
namespace {

struct FixedClock : IUtcClock {
    std::int64_t now = 1'000'000'000'000;
    std::int64_t NowMilliseconds() const override { return now; }
};

struct CountingGate : IRefillPopupGate {
    int energy = 0;
    int fuel = 0;
    void ShowEnergy() override { ++energy; }
    void ShowFuel() override { ++fuel; }
};

class RefillManagerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Fuel starts at 30 and energy at 5, both under the caps set below, so a fill to the cap
        // shows as a changed value.
        fuel = std::make_unique<Currency>("Fuel", false, nullptr, nullptr, 30);
        energy = std::make_unique<Currency>("Energy", false, nullptr, nullptr, 5);
        fuel->InitValue();
        energy->InitValue();
        fuel->set_MaxValue(100);
        energy->set_MaxValue(50);
    }
    void TearDown() override {
        fuel.reset();
        energy.reset();
        EconomyFixture::TearDown();
    }
    Currency* Lookup(CurrencyType type) { return type == CurrencyType::Fuel ? fuel.get() : energy.get(); }

    FixedClock clock;
    CountingGate gate;
    std::unique_ptr<Currency> fuel;
    std::unique_ptr<Currency> energy;
    engine::LogCapture log;
};

TEST_F(RefillManagerTest, StartFillsEnergyAlwaysAndFuelOncePerInstall) {
    RefillTimersManger manager({}, &gate, nullptr, [this](CurrencyType t) { return Lookup(t); });
    manager.Start();
    EXPECT_EQ(energy->Value(), 50);
    EXPECT_EQ(fuel->Value(), 100);

    // The first Start has used up the install's one fuel fill, so fuel stays at 10 while energy
    // goes from 3 back to 50.
    fuel->set_Value(10);
    energy->set_Value(3);
    manager.Start();  // a later launch
    EXPECT_EQ(energy->Value(), 50);
    EXPECT_EQ(fuel->Value(), 10);
}

TEST_F(RefillManagerTest, InitializingWithoutServerStartsTimersAndAsksForLowFuel) {
    RefillTimer timer(CurrencyType::Fuel, nullptr, nullptr, &clock, [this](CurrencyType t) { return Lookup(t); });
    RefillTimersManger manager({&timer}, &gate, nullptr, [this](CurrencyType t) { return Lookup(t); });
    // Until the timers are initialized, an update leaves them in None.
    manager.Update();
    EXPECT_EQ(timer.State(), RefillTimerState::None);
    manager.InitializeTimers(false);
    EXPECT_TRUE(timer.Initialized());
    EXPECT_EQ(gate.fuel, 1);  // 30 is at or below 40
    // One above the limit of 40, so the second initialization adds no popup call.
    fuel->set_Value(41);
    manager.InitializeTimers(false);
    EXPECT_EQ(gate.fuel, 1);
    manager.Update();
    EXPECT_EQ(timer.State(), RefillTimerState::CancelAndHide);
}

TEST_F(RefillManagerTest, BookkeepingCancelsAboveTheLargestCostAndKeepsARunningTarget) {
    using Store = engine::storage::PlayerPrefs;
    RefillBookkeeping bookkeeping(nullptr, &clock);
    // One above the largest fuel cost of 25: no refill is due, and the key holds a word instead of
    // a time.
    bookkeeping.FuelValueChanged("26");
    EXPECT_EQ(Store::GetString("FuelRefillTimer"), "Cancelled");

    bookkeeping.FuelValueChanged("25");  // whole minutes of the default 600 s
    EXPECT_EQ(Store::GetString("FuelRefillTimer"), std::to_string(clock.now + 600'000));
    clock.now += 5000;
    bookkeeping.FuelValueChanged("20");  // a running target stays
    EXPECT_EQ(Store::GetString("FuelRefillTimer"), std::to_string(clock.now - 5000 + 600'000));

    // 130 s is cut to 2 whole minutes, so the target lies 120,000 ms ahead and not 130,000.
    tuning().TakeOverText(R"({"MXGeneral": {"EnergyRefillTime": 130}})");
    EXPECT_FLOAT_EQ(RefillValues::GetRefillTimeByCurrencyType(CurrencyType::Energy), 2.0f);
    bookkeeping.EnergyValueChanged("10");
    EXPECT_EQ(Store::GetString("EnergyRefillTimer"), std::to_string(clock.now + 120'000));
    bookkeeping.EnergyValueChanged("11");
    EXPECT_EQ(Store::GetString("EnergyRefillTimer"), "Cancelled");
}

}  // namespace
}  // namespace mx
