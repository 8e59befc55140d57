/*
 * Checks the tween engine from single ease curves up to full runtimes. The fixture tests drive the
 * shared manager by hand with fixed time steps, so each expected value follows from the elapsed
 * time. They cover delays, loops, targets, sequences and callbacks. The runtime tests let frames
 * move real transforms, and so cover time scale, destroyed targets and rotation.
 */
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/EaseFunctions.h"
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// Tweens without a runtime go to the process-wide manager; each test starts from nothing.
struct TweenTest : ::testing::Test {
    void SetUp() override { DOTween::Clear(); }
    // Tweens may still be running when a test ends, such as one with endless loops. They hold
    // references to the fixture or to locals of the test, so they must be gone before another test
    // updates the manager.
    void TearDown() override { DOTween::Clear(); }
    static void Advance(float dt, int times = 1) {
        // Both time arguments get the same step, so these tests see no difference between game
        // time and real time.
        for (int i = 0; i < times; ++i) DOTween::Update(UpdateType::Normal, dt, dt);
    }
    float value = 0.f;
    std::shared_ptr<Tweener<float>> FloatTo(float end, float duration) {
        // Both lambdas capture the fixture, so the tween reads and writes the value member
        // directly. The getter matters because the start value is read from it later, not passed
        // in here.
        return DOTween::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }
};

}  // namespace

TEST(EaseFunctions, TableOfValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The InBack row is (s + 1) * t^3 - s * t^2, which at t = 0.5 uses 0.125 and 0.25.
    const float s = 1.70158f;
    Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::Unset, 0.5f, 0.75f},  // the default ease is out-quad
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 1.f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.f, 0.f},
        {Ease::OutExpo, 1.f, 1.f},
        {Ease::InBack, 0.5f, (s + 1.f) * 0.125f - s * 0.25f},
        {Ease::OutBounce, 1.f, 1.f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutElastic, 1.f, 1.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << static_cast<int>(c.ease) << " at " << c.t;
    // Every ease starts at 0 and ends at 1.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EaseFunctions::Evaluate(static_cast<Ease>(e), 0.f), 0.f, 1e-5f) << e;
        EXPECT_NEAR(EaseFunctions::Evaluate(static_cast<Ease>(e), 1.f), 1.f, 1e-5f) << e;
    }
}

TEST_F(TweenTest, ValuesAtFixedTimesWithDelayAndCallbacks) {
    int started = 0, completed = 0, updates = 0;
    auto t = FloatTo(10.f, 1.f)
                 ->SetEase(Ease::Linear)
                 ->SetDelay(0.5f)
                 ->OnStart([&] { ++started; })
                 ->OnUpdate([&] { ++updates; })
                 ->OnComplete([&] { ++completed; });
    value = 2.f;  // read at startup, after the delay
    Advance(0.25f);
    EXPECT_EQ(started, 0);
    Advance(0.25f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(value, 2.f);
    Advance(0.25f);
    // 0.75 s in total is a quarter of the way after the delay: 2 + 0.25 * 8 = 4.
    EXPECT_NEAR(value, 4.f, 1e-5f);
    Advance(0.5f);
    EXPECT_NEAR(value, 8.f, 1e-5f);
    Advance(0.5f);  // overshoot lands exactly on the end
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completed, 1);
    // Five steps have run, but the first lies wholly inside the delay and does not count as an
    // update.
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(t->IsActive());
    Advance(1.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, YoyoAndIncrementalLoops) {
    int steps = 0;
    // With two yoyo loops the second runs backwards, so the tween ends at the value it started
    // from.
    FloatTo(10.f, 1.f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo)->OnStepComplete([&] { ++steps; });
    Advance(0.5f);
    EXPECT_NEAR(value, 5.f, 1e-5f);
    Advance(0.75f);  // 1.25 s: a quarter back
    EXPECT_NEAR(value, 7.5f, 1e-5f);
    // The total is now 2.25 s, past the end at 2 s. The step callback has fired once for each
    // loop, the last one included.
    Advance(1.f);
    EXPECT_EQ(value, 0.f);
    EXPECT_EQ(steps, 2);

    float inc = 0.f;
    DOTween::To<float>([&] { return inc; }, [&](const float& v) { inc = v; }, 10.f, 1.f)
        ->SetEase(Ease::Linear)
        ->SetLoops(3, LoopType::Incremental);
    // Each incremental loop starts where the one before ended: one full loop gives 10 and half of
    // the next adds 5.
    Advance(1.5f);
    EXPECT_NEAR(inc, 15.f, 1e-4f);
    Advance(2.f);
    EXPECT_NEAR(inc, 30.f, 1e-4f);

    // Restart loops jump back; forever loops keep going and ignore Complete.
    float rs = 0.f;
    auto forever = DOTween::To<float>([&] { return rs; }, [&](const float& v) { rs = v; }, 1.f, 1.f)
                       ->SetEase(Ease::Linear)
                       ->SetLoops(-1);
    Advance(2.25f);
    EXPECT_NEAR(rs, 0.25f, 1e-5f);
    // An endless tween has no end to jump to, so it stays active, with the two full loops from
    // 2.25 s still counted.
    forever->Complete();
    EXPECT_TRUE(forever->IsActive());
    EXPECT_EQ(forever->CompletedLoops(), 2);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    int key = 0;  // any address tags a target
    int completes = 0, kills = 0;
    float other = 0.f;
    FloatTo(10.f, 1.f)->SetTarget(&key)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    DOTween::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 4.f, 1.f)->SetTarget(&key);
    Advance(0.1f);
    EXPECT_TRUE(DOTween::IsTweening(&key));
    // Both tweens share the tag, so both jump to their ends and the call returns 2. Only the first
    // has callbacks, which is why each counter shows 1.
    EXPECT_EQ(DOTween::Complete(&key), 2);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(other, 4.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(DOTween::IsTweening(&key));

    value = 0.f;
    FloatTo(10.f, 1.f)->SetTarget(&key)->OnComplete([&] { ++completes; });
    Advance(0.5f);
    float at = value;
    // Kill leaves the value where it is and does not fire OnComplete, so the counter keeps its 1
    // from the first half of the test.
    EXPECT_EQ(DOTween::Kill(&key), 1);
    Advance(1.f);
    EXPECT_EQ(value, at);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(DOTween::Kill(&key), 0);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, FromAndRelative) {
    value = 3.f;
    // From swaps the ends: the given 10 becomes the start and the current 3 becomes the goal.
    FloatTo(10.f, 1.f)->SetEase(Ease::Linear)->From();
    EXPECT_EQ(value, 10.f);  // jumps to the start at once
    Advance(1.f);
    EXPECT_EQ(value, 3.f);

    value = 3.f;
    // A relative end is added to the start value: 3 + 2 = 5.
    FloatTo(2.f, 1.f)->SetEase(Ease::Linear)->SetRelative();
    Advance(1.f);
    EXPECT_EQ(value, 5.f);
}

TEST_F(TweenTest, SequenceChainsStartValuesAndRunsCallbacksInOrder) {
    std::vector<std::string> log;
    auto seq = DOTween::Sequence();
    // The tween made by FloatTo stops being driven on its own once appended; from here the
    // sequence moves it.
    seq->Append(FloatTo(10.f, 1.f)->SetEase(Ease::Linear));
    seq->AppendCallback([&] { log.push_back("mid"); });
    seq->Append(FloatTo(0.f, 1.f)->SetEase(Ease::Linear)->OnComplete([&] { log.push_back("second done"); }));
    seq->AppendInterval(0.5f);
    seq->OnComplete([&] { log.push_back("seq done"); });
    // One second for each tween plus the interval of half a second.
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);  // nested tweens belong to the sequence
    Advance(0.5f);
    EXPECT_NEAR(value, 5.f, 1e-5f);
    // At 1.5 s the second tween is halfway from 10 to 0. Its start was read when its turn came;
    // read at creation it would have been 0 and the value would not move.
    Advance(1.f);
    EXPECT_NEAR(value, 5.f, 1e-5f);  // second tween started from 10
    EXPECT_EQ(log, std::vector<std::string>{"mid"});
    // At 2.25 s the second tween is done but the closing interval runs until 2.5 s, so the
    // sequence has not reported yet.
    Advance(0.75f);
    EXPECT_EQ(value, 0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "second done"}));
    Advance(0.25f);
    EXPECT_EQ(log.back(), "seq done");

    // Join runs with the tween added last.
    float a = 0.f, b = 0.f;
    auto s2 = DOTween::Sequence();
    s2->Append(DOTween::To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.f, 1.f)->SetEase(Ease::Linear));
    s2->Join(DOTween::To<float>([&] { return b; }, [&](const float& v) { b = v; }, 2.f, 1.f)->SetEase(Ease::Linear));
    Advance(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_NEAR(b, 1.f, 1e-5f);
    // The joined tween runs beside the first, so the length stays 1 and does not grow to 2.
    EXPECT_FLOAT_EQ(s2->Duration(), 1.f);
}

TEST_F(TweenTest, ThrowingCallbackIsContained) {
    LogCapture log;
    int after = 0;
    // The tween lasts exactly one step, so the callback throws in the very update that ends it.
    // Completion must still run, and the error must reach the log.
    FloatTo(1.f, 0.5f)->OnUpdate([] { throw std::runtime_error("boom"); })->OnComplete([&] { ++after; });
    Advance(0.5f);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(TweenRuntime, GameTimeStopsAtTimeScaleZeroRealTimeDoesNot) {
    RuntimeSettings settings;
    settings.logToConsole = false;
    Runtime rt(settings);
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    DOMoveX(a->transform(), 10.f, 1.f)->SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time; the one above follows game time.
    DOMoveX(b->transform(), 10.f, 1.f)->SetEase(Ease::Linear)->SetUpdate(true);
    Time::set_timeScale(0.f);
    // Thirty frames of 1/60 s make half a second, enough for the real-time tween to get to 5 while
    // the other stands still.
    rt.RunFrames(30, 1.f / 60.f);
    EXPECT_EQ(a->transform()->position().x, 0.f);
    EXPECT_NEAR(b->transform()->position().x, 5.f, 1e-3f);
    Time::set_timeScale(1.f);
    rt.RunFrames(30, 1.f / 60.f);
    EXPECT_NEAR(a->transform()->position().x, 5.f, 1e-3f);
    EXPECT_NEAR(b->transform()->position().x, 10.f, 1e-4f);
}

TEST(TweenRuntime, DestroyedTargetEndsItsTweenQuietly) {
    RuntimeSettings settings;
    settings.logToConsole = false;
    Runtime rt(settings);
    GameObject* go = GameObject::Create("moving");
    int completes = 0;
    // The handle is kept so the tween can still be asked for its state after the target is gone.
    auto t = DOScale(go->transform(), 2.f, 1.f)->OnComplete([&] { ++completes; });
    rt.RunFrames(10);
    Object::Destroy(go);
    // The tween must end because its target went away, not because it finished, so the completion
    // counter stays at 0.
    rt.RunFrames(100);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(completes, 0);
}

TEST(TweenRuntime, RotationTakesTheShortestTurnOrGoesBeyond360) {
    RuntimeSettings settings;
    settings.logToConsole = false;
    Runtime rt(settings);
    GameObject* go = GameObject::Create("arrow");
    go->transform()->set_eulerAngles(Vector3(0.f, 0.f, 350.f));
    DORotate(go->transform(), Vector3(0.f, 0.f, 10.f), 1.f)->SetEase(Ease::Linear);
    // Half a second is half the turn. The short way from 350 to 10 is 20 degrees, with its middle
    // at 0; the long way would be at 180.
    rt.RunFrames(10, 0.05f);
    float z = go->transform()->eulerAngles().z;
    // Rounding can leave the angle just above 0 or just below 360, so both sides are accepted.
    EXPECT_TRUE(z < 0.5f || z > 359.5f) << z;  // passed through 0, not 180

    GameObject* spin = GameObject::Create("spin");
    DORotate(spin->transform(), Vector3(0.f, 0.f, -125.f), 1.f, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Incremental);
    // 2.5 s at -125 degrees a loop gives -312.5, and adding 360 gives 47.5.
    rt.RunFrames(50, 0.05f);
    // -312.5 degrees read back in 0..360.
    EXPECT_NEAR(spin->transform()->eulerAngles().z, 47.5f, 0.2f);
}
