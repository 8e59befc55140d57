// The race clock bound to the level's race events, and its text.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/SdfText.h"
#include "src/frame/AllServices.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/GameTimerView.h"
#include "tests/src/levels/LevelsFixture.h"

namespace mx {
namespace {

// Events with no level behind them. A test acts as the level by invoking prepare, started and
// finished itself, and Count() on them shows how many handlers the clock attached.
class TestRaceEvents final : public ILevelRaceEvents {
public:
    engine::Event<>& OnPrepareRace() override { return prepare; }
    engine::Event<>& OnRaceStarted() override { return started; }
    engine::Event<>& OnRaceFinished() override { return finished; }
    engine::Event<> prepare, started, finished;
};

class RaceClockTest : public test::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        events_ = std::make_shared<TestRaceEvents>();
        // Registered before the first frame at the end of SetUp, because Start is where the clock
        // looks for these events.
        AllServices::Container().RegisterSingle<ILevelRaceEvents>(events_);
        engine::GameObject* clock = engine::GameObject::Create("Clock");
        timer_ = clock->AddComponent<GameTimer>();
        clock->AddComponent<GameTimerController>();
        engine::GameObject* label = engine::GameObject::Create("ClockText");
        text_ = label->AddComponent<engine::SdfText>();
        label->AddComponent<GameTimerView>();
        timer_->OnTimeUp.Add([this] { ++timeUps_; });
        Frames(1);  // Start binds the clock and writes the zero text
    }
    void TearDown() override {
        // The container is global, so it is emptied here to keep one test's events out of the next
        // test.
        AllServices::Container().Clear();
        LevelsFixture::TearDown();
    }
    // Frames of a quarter second, exact in binary, so the shown hundredths are exact too.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime_->Step(0.25f);
    }

    std::shared_ptr<TestRaceEvents> events_;
    GameTimer* timer_ = nullptr;
    engine::SdfText* text_ = nullptr;
    int timeUps_ = 0;
};

TEST_F(RaceClockTest, FmxCountdownShowsItsLengthAndRaisesTimeUpOnce) {
    EXPECT_EQ(text_->text(), "00:00:00");
    EXPECT_EQ(GameTimerController::Instance()->GameTimer(), timer_);
    timer_->SetCountdown(90.0f);
    EXPECT_TRUE(timer_->IsCountdown());
    events_->prepare.Invoke();
    // Four frames are a whole second, yet the full 90 s stay on show: prepare writes the length,
    // and nothing runs down until started.
    Frames(4);
    EXPECT_EQ(text_->text(), "01:30:00");
    EXPECT_FALSE(timer_->IsActive());

    events_->started.Invoke();
    Frames(2);
    EXPECT_EQ(text_->text(), "01:29:50");
    // 4 * 89 + 1 = 357 frames are 89.25 s. With the 0.5 s before them 89.75 s have run, which
    // leaves 0.25 s, exactly one frame before the time is up.
    Frames(4 * 89 + 1);
    EXPECT_EQ(text_->text(), "00:00:25");
    EXPECT_EQ(timeUps_, 0);
    Frames(1);
    EXPECT_EQ(timeUps_, 1);
    EXPECT_EQ(text_->text(), "00:00:00");
    EXPECT_TRUE(timer_->IsTimeUp());
    EXPECT_FALSE(timer_->IsActive());
    // Two more seconds past the end: the event must not repeat and the time must rest at 0, not go
    // below it.
    Frames(8);
    EXPECT_EQ(timeUps_, 1);
    EXPECT_EQ(timer_->CurrentTime(), 0.0f);
}

TEST_F(RaceClockTest, TimedRaceCountsUpAndThePausedClockRestartsFromZero) {
    events_->prepare.Invoke();
    Frames(3);
    EXPECT_EQ(text_->text(), "00:00:00");
    EXPECT_FALSE(timer_->IsCountdown());
    events_->started.Invoke();
    // 261 frames of 0.25 s are 65.25 s, shown as one minute, 5 seconds and 25 hundredths.
    Frames(4 * 65 + 1);
    EXPECT_EQ(text_->text(), "01:05:25");
    events_->finished.Invoke();
    // After finished the clock stands still, so these two seconds do not show in the time.
    Frames(8);
    EXPECT_FLOAT_EQ(timer_->CurrentTime(), 65.25f);
    EXPECT_EQ(text_->text(), "01:05:25");

    // A second start without a prepare in between still begins at zero and does not go on from
    // 65.25 s.
    events_->started.Invoke();
    EXPECT_EQ(timer_->CurrentTime(), 0.0f);
    Frames(2);
    EXPECT_EQ(text_->text(), "00:00:50");
    EXPECT_EQ(timeUps_, 0);
}

TEST_F(RaceClockTest, CountdownRestartsFromItsLengthAndCancelCountsUp) {
    timer_->SetCountdown(10.0f);
    events_->started.Invoke();
    // Eight frames are 2 s, so 8 of the 10 s are left. The next start has to bring back all 10.
    Frames(8);
    EXPECT_FLOAT_EQ(timer_->CurrentTime(), 8.0f);
    events_->finished.Invoke();
    events_->started.Invoke();
    EXPECT_FLOAT_EQ(timer_->CurrentTime(), 10.0f);

    timer_->CancelCountdown(10.0f);
    EXPECT_FALSE(timer_->IsCountdown());
    // Cancelling is checked only for the mode. The reset then gives 0 and not 10, as the clock now
    // counts up.
    timer_->ResetTimer();
    EXPECT_EQ(timer_->CurrentTime(), 0.0f);
    timer_->StartTimer();
    Frames(1);
    EXPECT_FLOAT_EQ(timer_->CurrentTime(), 0.25f);
}

TEST_F(RaceClockTest, ClockTextParts) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Minutes are not carried into hours: 3605.25 s is 60 minutes, 5 seconds and 25 hundredths.
    const Case cases[] = {{0.0f, "00:00:00"},
                          {90.0f, "01:30:00"},
                          {59.99f, "00:59:99"},
                          {61.5f, "01:01:50"},
                          {3600.0f + 5.25f, "60:05:25"}};
    for (const Case& c : cases) {
        timer_->SetCountdown(c.seconds);
        // In countdown mode a reset loads the length as the current time, so each value is
        // formatted without running a frame.
        timer_->ResetTimer();
        EXPECT_EQ(GameTimerView::FormatTime(*timer_), c.text) << c.seconds;
    }
}

TEST_F(RaceClockTest, ASecondControllerInTheSceneRemovesItself) {
    GameTimerController* first = GameTimerController::Instance();
    engine::GameObject::Create("Second")->AddComponent<GameTimerController>();
    Frames(1);
    EXPECT_EQ(GameTimerController::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameTimerController>().size(), 1u);
    // One handler on prepare means the second controller left no subscription behind; two would
    // make the clock answer each event twice.
    EXPECT_EQ(events_->prepare.Count(), 1);
}

}  // namespace
}  // namespace mx
