/*
 * Checks curves that turn a time into a float through keys with tangents, and gradients that turn
 * a time into a colour. Inside the keys a curve follows a cubic Hermite segment; outside them its
 * wrap modes map the time back into the key range or hold the end value. Editing keys keeps them
 * sorted by time, so a key's index can change after an edit. A gradient keeps separate key lists
 * for colour and for alpha.
 */
#include "engine/curves/AnimationCurve.h"
#include "engine/curves/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.3f), 0.f);
    AnimationCurve one{Keyframe(2.f, 7.f)};
    EXPECT_EQ(one.Evaluate(-5.f), 7.f);
    EXPECT_EQ(one.Evaluate(5.f), 7.f);
}

TEST(AnimationCurve, HermiteSegmentsFollowTheirTangents) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float t, expected;
    };
    // Keys (0,0) out 0 and (1,1) in 0: the smoothstep 3t^2 - 2t^3.
    // Keys (0,0) out 2 and (2,1) in 0: dt 2, m0 = 4, h10 at u=0.5 is 0.125, h01 0.5 -> 1.0.
    Case cases[] = {
        {"linear middle", AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f), 0.5f, 2.5f},
        {"ease in-out quarter", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.25f, 0.15625f},
        {"ease in-out middle", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.5f, 0.5f},
        {"steep start", AnimationCurve{Keyframe(0.f, 0.f, 0.f, 2.f), Keyframe(2.f, 1.f, 0.f, 0.f)}, 1.f, 1.0f},
        {"three keys second segment", AnimationCurve{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1), Keyframe(2, 3, 2, 2)},
         1.5f, 1.875f},
    };
    // The last case lies halfway from (1,1) to (2,3) with slopes 1 and 2: 0.5*1 + 0.125*1 + 0.5*3
    // - 0.125*2 = 1.875.
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    float inf = std::numeric_limits<float>::infinity();
    // An infinite slope cannot go into the Hermite sum; it marks a step that holds 1 until the
    // next key's own time.
    AnimationCurve step{Keyframe(0.f, 1.f, 0.f, inf), Keyframe(1.f, 5.f, 0.f, 0.f)};
    EXPECT_EQ(step.Evaluate(0.99f), 1.f);
    EXPECT_EQ(step.Evaluate(1.f), 5.f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve c = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    EXPECT_NEAR(c.Evaluate(1.5f), 1.f, 1e-6f);  // clamp forever by default
    EXPECT_NEAR(c.Evaluate(-0.5f), 0.f, 1e-6f);
    c.set_postWrapMode(WrapMode::Loop);
    EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5f);
    // Every second pass runs backwards: 1.25 is a quarter into the return, so 0.75, while 2.25
    // runs forwards again.
    c.set_postWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5f);
    c.set_preWrapMode(WrapMode::Loop);
    EXPECT_NEAR(c.Evaluate(-0.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1.f, 1.f), 0);
    EXPECT_EQ(c.AddKey(0.f, 0.f), 0);
    // A time that is already taken is refused with -1, and the existing key stays.
    EXPECT_EQ(c.AddKey(0.f, 9.f), -1);
    EXPECT_EQ(c.AddKey(2.f, 0.f), 2);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[1].time, 1.f);
    // Smoothed middle key: slope through its neighbours is 0.
    EXPECT_EQ(c[1].inTangent, 0.f);
    // The moved key is sorted in again by its new time: times 0, 1, 2 become 1, 2, 3, so it ends
    // at index 2.
    EXPECT_EQ(c.MoveKey(0, Keyframe(3.f, 4.f)), 2);
    EXPECT_EQ(c[2].value, 4.f);
    c.RemoveKey(7);  // ignored
    EXPECT_EQ(c.length(), 3);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    g.SetKeys({GradientColorKey(Color(1, 0, 0, 1), 0.f), GradientColorKey(Color(0, 0, 1, 1), 1.f)},
              {GradientAlphaKey(1.f, 0.f), GradientAlphaKey(0.f, 0.5f)});
    // A quarter of the way from red to blue, but halfway between the alpha keys at 0 and 0.5.
    Color mid = g.Evaluate(0.25f);
    EXPECT_NEAR(mid.r, 0.75f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.25f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.9f).a, 0.f, 1e-6f);  // past the last alpha key
    EXPECT_EQ(g.Evaluate(-1.f), Color(1, 0, 0, 1));

    g.set_mode(GradientMode::Fixed);
    EXPECT_EQ(g.Evaluate(0.25f).b, 1.f);  // the key at or after the time
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}
