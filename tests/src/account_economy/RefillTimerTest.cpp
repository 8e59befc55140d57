/*
 * Steps a fuel refill timer by hand through its states, from the check of the value over the
 * countdown to the refill and its animation. The clock, view and sliders are doubles that record
 * what the timer tells them, and the target time passes through the preference store, which is how
 * it outlives a timer object. A timer has to be initialized before its steps do anything, and each
 * step makes at most one state change here, so the step counts in the tests matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/account/currency/Currency.h"
#include "src/account/economy/IRefillView.h"
#include "src/account/economy/IUtcClock.h"
#include "src/account/economy/RefillTimer.h"
#include "src/account/economy/RefillTimerText.h"
#include "tests/src/account_economy/EconomyFixture.h"

namespace mx {
namespace {

struct TestClock : IUtcClock {
    std::int64_t now = 1'700'000'000'000;
    std::int64_t NowMilliseconds() const override { return now; }
};

struct TestView : IRefillView {
    bool active = true;
    bool shown = false;
    std::string value;
    std::int64_t remaining = 0;
    int flyItems = 0;
    std::function<void(bool)> arrived;
    bool IsActiveInScene() const override { return active; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void SetValueText(const std::string& text) override { value = text; }
    void UpdateTimerText(std::int64_t remainingMs, float) override { remaining = remainingMs; }
    // Keeps the callback instead of calling it, so the test decides when each item arrives. One
    // item stands for two units, rounded down: 75 gives 37 and 1 gives none.
    void ProcessRefill(int amount, std::function<void(bool)> cb) override {
        flyItems = amount / 2;
        arrived = std::move(cb);
    }
};

struct TestSliders : ITopBarSliders {
    bool locked = false;
    // Starts at -1 so that a slider nobody has set differs from one set to 0.
    int value = -1;
    void LockSliderChangeByCurrencyType(CurrencyType, bool l) override { locked = l; }
    void SetSliderValueByCurrencyType(CurrencyType, int v) override { value = v; }
    void IncreaseSliderValueByCurrencyType(CurrencyType, int by) override { value += by; }
};

class RefillTimerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        fuel = std::make_unique<Currency>("Fuel", false, nullptr, nullptr, 100);
        fuel->InitValue();
        fuel->set_MaxValue(100);
    }
    void TearDown() override {
        // The timer goes before the currency because its lookup hands out a raw pointer to it.
        timer.reset();
        fuel.reset();
        EconomyFixture::TearDown();
    }
    // Each call gives a new timer on the same view, sliders, clock and store, so dropping one and
    // making another plays an app restart.
    std::unique_ptr<RefillTimer> MakeTimer() {
        return std::make_unique<RefillTimer>(CurrencyType::Fuel, &view, &sliders, &clock,
                                             [this](CurrencyType) { return fuel.get(); });
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) timer->ProcessTimer();
    }

    TestClock clock;
    TestView view;
    TestSliders sliders;
    std::unique_ptr<Currency> fuel;
    std::unique_ptr<RefillTimer> timer;
    engine::LogCapture log;
};

TEST_F(RefillTimerTest, CountdownStartsOnlyAtOrBelowTheLargestCost) {
    fuel->set_Value(30);
    timer = MakeTimer();
    timer->Initialize(std::nullopt);
    Steps(3);
    EXPECT_EQ(timer->State(), RefillTimerState::CancelAndHide);
    EXPECT_FALSE(view.shown);
    fuel->Decrease(4);  // 26: still above the largest race cost (25)
    Steps(2);
    EXPECT_EQ(timer->State(), RefillTimerState::CancelAndHide);

    // At 25 a single step leaves the cancelled state, shows the view with the missing 100 - 25 =
    // 75 and stores a target 600 s ahead.
    fuel->Decrease(1);
    timer->ProcessTimer();
    EXPECT_EQ(timer->State(), RefillTimerState::StartCountdown);
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.value, "+75");
    EXPECT_EQ(*timer->Target(), clock.now + 600'000);
    EXPECT_EQ(engine::storage::PlayerPrefs::GetString("FuelRefillTimer"), std::to_string(clock.now + 600'000));
    clock.now += 1000;
    Steps(2);
    EXPECT_EQ(timer->State(), RefillTimerState::Countdown);
    EXPECT_EQ(view.remaining, 599'000);
}

TEST_F(RefillTimerTest, StoredTargetPassedWhileClosedRefillsAfterRestart) {
    fuel->set_Value(25);
    timer = MakeTimer();
    timer->Initialize(std::nullopt);
    Steps(2);
    const std::int64_t target = *timer->Target();
    timer.reset();  // the app closes

    clock.now += 3600'000;  // an hour offline
    timer = MakeTimer();
    Steps(1);
    EXPECT_EQ(timer->State(), RefillTimerState::None);  // waits for the login
    timer->Initialize(std::nullopt);
    Steps(1);
    // The stored target is taken up again; a fresh one would lie an hour later.
    EXPECT_EQ(*timer->Target(), target);
    Steps(2);  // countdown finds the target passed
    EXPECT_EQ(timer->State(), RefillTimerState::StartRefill);
    // The currency is full at once, while the locked slider waits for the flying items to catch
    // up.
    Steps(1);
    EXPECT_EQ(fuel->Value(), 100);
    EXPECT_EQ(timer->State(), RefillTimerState::RefillAnimation);
    EXPECT_EQ(view.flyItems, 37);
    EXPECT_TRUE(sliders.locked);

    // 37 arrivals add 2 each, so the slider goes from 25 to 99. The arrival flagged as last
    // unlocks the sliders and sends the timer back to its check.
    sliders.value = 25;
    for (int i = 0; i < 37; ++i) view.arrived(i == 36);
    EXPECT_EQ(sliders.value, 25 + 74);
    EXPECT_FALSE(sliders.locked);
    EXPECT_EQ(timer->State(), RefillTimerState::CheckTimerConditions);
    Steps(1);
    EXPECT_EQ(timer->State(), RefillTimerState::CancelAndHide);
}

TEST_F(RefillTimerTest, ServerRefillStartAnchorsTheTarget) {
    fuel->set_Value(10);
    timer = MakeTimer();
    // A decoy: if the stored target won over the server's start, the result would be 42 ms ahead.
    // The start 300 s ago plus 600 s gives 300 s ahead.
    engine::storage::PlayerPrefs::SetString("FuelRefillTimer", std::to_string(clock.now + 42));
    CurrencyFlush flush;
    flush.fuel = clock.now - 300'000;
    timer->Initialize(flush);
    Steps(1);
    EXPECT_EQ(*timer->Target(), clock.now + 300'000);

    // Without a server start, a damaged stored target restarts the countdown.
    engine::storage::PlayerPrefs::SetString("FuelRefillTimer", "garbage");
    timer->Initialize(std::nullopt);
    Steps(1);
    EXPECT_EQ(*timer->Target(), clock.now + 600'000);
}

TEST_F(RefillTimerTest, RefillWithNothingToFlyFinishes) {
    // Only one unit is missing, which makes no item, so no arrival will ever end the animation.
    // The timer has to set the slider to 26 and unlock it within the refill step itself.
    fuel->set_MaxValue(26);
    fuel->set_Value(25);
    timer = MakeTimer();
    engine::storage::PlayerPrefs::SetString("FuelRefillTimer", std::to_string(clock.now - 1));
    timer->Initialize(std::nullopt);
    Steps(4);  // check, start countdown, countdown (passed), refill
    EXPECT_EQ(fuel->Value(), 26);
    EXPECT_EQ(view.flyItems, 0);
    EXPECT_FALSE(sliders.locked);
    EXPECT_EQ(sliders.value, 26);
    EXPECT_EQ(timer->State(), RefillTimerState::CheckTimerConditions);
}

TEST_F(RefillTimerTest, HiddenViewEndsTheAnimation) {
    fuel->set_Value(0);
    timer = MakeTimer();
    engine::storage::PlayerPrefs::SetString("FuelRefillTimer", std::to_string(clock.now - 1));
    timer->Initialize(std::nullopt);
    Steps(4);
    // No arrival is reported in this test, so the animation would go on; the view going inactive
    // is what ends it, with the slider set straight to the full 100.
    ASSERT_EQ(timer->State(), RefillTimerState::RefillAnimation);
    Steps(2);
    EXPECT_EQ(timer->State(), RefillTimerState::RefillAnimation);
    view.active = false;
    Steps(1);
    EXPECT_EQ(timer->State(), RefillTimerState::CheckTimerConditions);
    EXPECT_FALSE(sliders.locked);
    EXPECT_EQ(sliders.value, 100);
}

TEST(RefillTimerTextTest, FormatAndFill) {
    // The extra 400 ms are dropped, not rounded, and a negative time shows as zero.
    EXPECT_EQ(RefillTimerText::Format((3600 + 5 * 60 + 3) * 1000LL + 400), "01:05:03");
    EXPECT_EQ(RefillTimerText::Format(-5000), "00:00:00");
    EXPECT_EQ(RefillTimerText::Format(0), "00:00:00");
    // Seconds left against a length in minutes: 150 of 600 s remain, so 0.75 has passed. A length
    // of zero gives 0 instead of a division.
    EXPECT_FLOAT_EQ(RefillTimerText::Fill(150.0, 10.0f), 0.75f);
    EXPECT_EQ(RefillTimerText::Fill(10.0, 0.0f), 0.0f);
}

}  // namespace
}  // namespace mx
