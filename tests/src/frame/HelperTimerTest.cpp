#include "src/frame/HelperTimer.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace mx {
namespace {

TEST(HelperTimer, AlarmOnceThenInactiveAndRestartableFromTheAlarm) {
    engine::Runtime runtime;
    Helper::Timer timer(2.0f);
    int starts = 0, alarms = 0;
    timer.OnTimerStart.Add([&] { ++starts; });
    timer.OnTimerAlarm.Add([&] { ++alarms; });
    auto runTwoSeconds = [&] {
        for (int i = 0; i < 8; ++i) {
            runtime.Step(0.25f);  // Tick reads the frame's game-time delta
            timer.Tick();
        }
    };

    timer.Tick();  // not running: nothing
    timer.StartTimer();
    timer.StartTimer();  // running: nothing
    EXPECT_EQ(starts, 1);
    runTwoSeconds();
    EXPECT_EQ(alarms, 1);
    EXPECT_FALSE(timer.IsActive());
    runTwoSeconds();
    EXPECT_EQ(alarms, 1);

    // The built-in reset runs first, so an owner's alarm listener can start the timer again.
    timer.OnTimerAlarm.Add([&] { timer.StartTimer(); });
    timer.StartTimer();
    runTwoSeconds();
    EXPECT_EQ(alarms, 2);
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_FLOAT_EQ(*timer.TimeLeft(), 2.0f);
    timer.RestartTimer();  // running or not
    EXPECT_EQ(starts, 4);
}

}  // namespace
}  // namespace mx

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {
namespace {

class Host final : public engine::MonoBehaviour {};

TEST(HelperDelayedCall, CallsAfterTheGameTimeAndSetActiveSkipsMissing) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("host");
    auto* host = go->AddComponent<Host>();
    int calls = 0;
    Helper::DelayedCall(host, 1.0f, [&] { ++calls; });
    Helper::DelayedCall(host, 0.1f, nullptr);  // no callback: just waits
    runtime.RunFor(0.9f);
    EXPECT_EQ(calls, 0);
    runtime.RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Helper::DelayedCall(nullptr, 1.0f, [] {}));

    auto* other = engine::GameObject::Create("other");
    engine::GameObject* objects[] = {go, nullptr, other};
    Helper::SetActive(objects, false);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(other->activeSelf());
}

}  // namespace
}  // namespace mx
