// The eased timers of a float, a vector or a rotation.
#include "src/frame/TickTimer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/MathTypes.h"

namespace mx {
namespace {

// A tick shows the value for the time gathered before it and then adds its own time. From 2 to 10
// over 1 s, ticks of 0.25 therefore show 2, 4, 6 and 8, and the fifth shows 10 and finishes.
TEST(TickTimer, FloatEasedOverOneSecondReachesTheTargetExactlyAtFinish) {
    int endTicks = 0;
    int finished = 0;
    TickTimer timer(
        std::make_unique<TickTimer::LerpStrategy>(2.0f, 10.0f), 1.0f, [&] { ++endTicks; }, [&] { ++finished; });
    EXPECT_FALSE(timer.IsRunning());
    // A timer that was not started ignores ticks, so no callback comes from this one.
    timer.Tick(0.25f);
    EXPECT_EQ(endTicks, 0);

    timer.Start();
    const float expected[] = {2.0f, 4.0f, 6.0f, 8.0f};
    for (float value : expected) {
        timer.Tick(0.25f);
        EXPECT_FLOAT_EQ(std::get<float>(timer.CurrentValue()), value);
        EXPECT_EQ(finished, 0);
    }
    timer.Tick(0.25f);
    // Compared exactly and not within a tolerance: the finishing tick must give the target itself.
    EXPECT_EQ(std::get<float>(timer.CurrentValue()), 10.0f);
    EXPECT_EQ(finished, 1);
    // The finishing tick runs the per-tick callback too, which makes five calls and not four.
    EXPECT_EQ(endTicks, 5);
    EXPECT_FALSE(timer.IsRunning());
    timer.Tick(0.25f);
    EXPECT_EQ(finished, 1);
}

TEST(TickTimer, EasingStopAndOtherValueKinds) {
    TickTimer squared(std::make_unique<TickTimer::LerpStrategy>(0.0f, 100.0f, [](float t) { return t * t; }), 1.0f);
    squared.Start();
    squared.Tick(0.5f);
    // The first tick showed time 0; this one shows 0.5, eased to 0.25, and so 25 of 100.
    squared.Tick(0.5f);
    EXPECT_FLOAT_EQ(std::get<float>(squared.CurrentValue()), 25.0f);
    squared.Stop();
    // After Stop the value stays as it was and time no longer counts.
    squared.Tick(0.5f);
    EXPECT_FLOAT_EQ(std::get<float>(squared.CurrentValue()), 25.0f);

    // At half time this easing returns 1.5, beyond the range, yet the value must not pass the
    // target of 1.
    TickTimer overshoot(std::make_unique<TickTimer::LerpStrategy>(0.0f, 1.0f, [](float t) { return t * 3; }), 1.0f);
    overshoot.Start();
    overshoot.Tick(0.5f);
    overshoot.Tick(0.5f);
    EXPECT_FLOAT_EQ(std::get<float>(overshoot.CurrentValue()), 1.0f);  // clamped

    TickTimer move(std::make_unique<TickTimer::LerpStrategy>(engine::Vector3(0, 0, 0), engine::Vector3(4, 8, 0)), 2.0f);
    move.Start();
    move.Tick(1.0f);
    move.Tick(1.0f);
    const auto half = std::get<engine::Vector3>(move.CurrentValue());
    EXPECT_FLOAT_EQ(half.x, 2.0f);
    EXPECT_FLOAT_EQ(half.y, 4.0f);

    const engine::Quaternion end(0.70710678f, 0.0f, 0.0f, 0.70710678f);
    TickTimer turn(std::make_unique<TickTimer::LerpStrategy>(engine::Quaternion(1, 0, 0, 0), end), 1.0f);
    turn.Start();
    turn.Tick(0.5f);
    turn.Tick(0.5f);
    // Two ticks show only the start and the half way point; the third reaches the end rotation and
    // stops the timer.
    turn.Tick(0.5f);
    const auto done = std::get<engine::Quaternion>(turn.CurrentValue());
    EXPECT_EQ(done, end);
    EXPECT_FALSE(turn.IsRunning());

    int finished = 0;
    // With a duration of zero the first tick goes straight to the target and finishes once. The
    // empty per-tick callback is accepted.
    TickTimer instant(std::make_unique<TickTimer::LerpStrategy>(1.0f, 5.0f), 0.0f, {}, [&] { ++finished; });
    instant.Start();
    instant.Tick(0.1f);
    EXPECT_EQ(std::get<float>(instant.CurrentValue()), 5.0f);
    EXPECT_EQ(finished, 1);
}

TEST(TickTimer, EasingAFloatTowardATarget) {
    // Owns the timer between calls. It stays null until there is something to ease and keeps the
    // timer after it finishes, for reuse.
    std::unique_ptr<TickTimer> slot;
    float value = 0.0f;
    int finished = 0;
    // One call stands for one frame of 0.5 s in an easing of 1 s, so an easing takes three calls:
    // start, middle and end.
    const auto call = [&](float target) {
        TickTimer::CheckChangeFloatValue(slot, value, target, 1.0f, 0.5f, {}, {}, [&] { ++finished; });
    };
    call(0.0f);
    EXPECT_EQ(slot, nullptr);  // already there: nothing to ease

    call(10.0f);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(value, 0.0f);  // the first tick shows the start value
    // The running easing is still from 0 to 10, so half way is 5; a switch to 20 would show in
    // this value.
    call(20.0f);             // not followed while the first easing runs
    EXPECT_FLOAT_EQ(value, 5.0f);
    call(20.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(finished, 1);
    TickTimer* reused = slot.get();

    call(20.0f);  // the new target, from the value reached, in the same slot
    EXPECT_EQ(slot.get(), reused);
    EXPECT_EQ(value, 10.0f);
    call(20.0f);
    call(20.0f);
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(finished, 2);

    // The slot holds a timer of vectors, which cannot supply a float: the value stays at 3 and the
    // timer is not started.
    std::unique_ptr<TickTimer> vectorSlot = std::make_unique<TickTimer>(
        std::make_unique<TickTimer::LerpStrategy>(engine::Vector3(0, 0, 0), engine::Vector3(1, 1, 1)), 1.0f);
    float untouched = 3.0f;
    TickTimer::CheckChangeFloatValue(vectorSlot, untouched, 7.0f, 1.0f, 0.5f);
    EXPECT_EQ(untouched, 3.0f);
    EXPECT_FALSE(vectorSlot->IsRunning());
}

}  // namespace
}  // namespace mx
