// Scalar, vector and rotation helpers; random-number rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>

#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/VectorMath.h"

using namespace engine;

// DeltaAngle gives the signed shortest turn from a to b. From 10 to 350 the plain difference is
// 340, which wraps to -20; from 0 to 540 it is 540, which wraps to 180, so an exact half turn
// comes out positive.
TEST(Mathf, AngleHelpersWrapAt360) {
    struct Case {
        float a, b, delta;
    } cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-720, 90, 90}, {90, 90, 0}};
    for (auto c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;
    // Both steps start 20 degrees short of the target across the wrap. A step of 5 gives 350 + 5 =
    // 355, while a step of 30 covers the whole gap and returns the target as it was given, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
    // Half of the wrapped difference of 20 is added to the start, 350 + 10, and the result is not
    // wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
}

TEST(Mathf, InterpolationAndClampingRules) {
    // Lerp clamps its factor to 1 and stops at the end value; the unclamped form carries on past
    // it, 10 * 1.5 = 15.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 10, 15), 0);  // degenerate range
    // The raw ratio is (30 - 10) / (20 - 10) = 2, which is clamped to 1.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // The distance left is 2, less than the step of 3, so the move ends on the target and does not
    // pass it.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -2, 3), -2);
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
    // Ties go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_FLOAT_EQ(Mathf::Round(2.5f), 2);
    EXPECT_FLOAT_EQ(Mathf::Round(3.5f), 4);
    // Adding 1e-7 to 1 lands on the very next float, and that one-step difference must still count
    // as equal; a difference of 1e-4 must not.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The value climbs to the length 2 and then turns back, so 3 is one unit into the way down: 2
    // - 1 = 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float v = 0, x = 0, vel = 0;
    float maxSeen = 0;
    for (int i = 0; i < 200; ++i) {
        // The same vel goes into each call, so the speed reached in one step carries into the
        // next. The 200 steps of 0.02 s make 4 s, many times the smoothing time of 0.3 s, enough
        // to settle on 10.
        x = Mathf::SmoothDamp(x, 10, vel, 0.3f, Mathf::Infinity, 0.02f);
        maxSeen = std::max(maxSeen, x);
    }
    EXPECT_NEAR(x, 10, 1e-3f);
    EXPECT_LE(maxSeen, 10.0f);
    Vector3 p(0), pv(0);
    // Twenty steps of 0.1 s are 2 s, and at a top speed of 2 that allows 4 units at most, well
    // short of the target at 10.
    for (int i = 0; i < 20; ++i) p = VectorMath::SmoothDamp(p, {10, 0, 0}, pv, 1.0f, 2.0f, 0.1f);
    EXPECT_LE(p.x, 4.0f + 1e-3f);  // bounded by the maximum speed
    (void)v;
}

TEST(VectorMath, AnglesProjectionsAndClamping) {
    EXPECT_FLOAT_EQ(VectorMath::Angle(Vector3(1, 0, 0), Vector3(0, 1, 0)), 90);
    // A zero vector has no direction; the angle is then 0 and not a NaN from dividing by its
    // length.
    EXPECT_FLOAT_EQ(VectorMath::Angle(Vector3(0, 0, 0), Vector3(0, 1, 0)), 0);
    // The third argument is the axis that decides the sign: x to y about +z is positive, and
    // swapping the two vectors flips it. The 2D form below counts clockwise turns as negative.
    EXPECT_FLOAT_EQ(VectorMath::SignedAngle(Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)), 90);
    EXPECT_FLOAT_EQ(VectorMath::SignedAngle(Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)), -90);
    EXPECT_FLOAT_EQ(VectorMath::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90);
    // The vector has length 5 and is shortened to 2. The next one has length 0.5, under the limit,
    // and must come back unchanged.
    EXPECT_FLOAT_EQ(VectorMath::Magnitude(VectorMath::ClampMagnitude(Vector3(3, 4, 0), 2)), 2);
    EXPECT_EQ(VectorMath::ClampMagnitude(Vector3(0.3f, 0.4f, 0), 2), Vector3(0.3f, 0.4f, 0));
    // Below a small length the result is the zero vector, so callers cannot count on getting unit
    // length back.
    EXPECT_EQ(VectorMath::Normalize(Vector3(1e-7f, 0, 0)), Vector3(0, 0, 0));
    EXPECT_EQ(VectorMath::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 1, 0)), Vector3(1, 0, 3));
    EXPECT_EQ(VectorMath::MoveTowards(Vector3(0), Vector3(10, 0, 0), 4), Vector3(4, 0, 0));
}

TEST(QuaternionMath, LookRotationRotateTowardsAndAngle) {
    // The rotation takes local +z onto the given direction and keeps local +y as near to world up
    // as it can.
    Quaternion look = QuaternionMath::LookRotation({1, 0, 0});
    EXPECT_TRUE(VectorMath::Approximately(look * Vector3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(VectorMath::Approximately(look * Vector3(0, 1, 0), {0, 1, 0}));
    Quaternion up = QuaternionMath::LookRotation({0, 1, 0});  // forward parallel to up: still looks up
    EXPECT_TRUE(VectorMath::Approximately(up * Vector3(0, 0, 1), {0, 1, 0}));
    // A zero direction gives no facing at all, so the result is the identity.
    EXPECT_EQ(QuaternionMath::LookRotation({0, 0, 0}), QuaternionMath::identity());
    Quaternion target = QuaternionMath::Euler(0, 90, 0);
    Quaternion step = QuaternionMath::RotateTowards(QuaternionMath::identity(), target, 30);
    EXPECT_NEAR(QuaternionMath::Angle(QuaternionMath::identity(), step), 30, 1e-3f);
    // 60 degrees remain after the first step; a limit of 500 must land on the target and not turn
    // beyond it.
    EXPECT_NEAR(QuaternionMath::Angle(QuaternionMath::RotateTowards(step, target, 500), target), 0, 1e-3f);
    // For opposite vectors the cross product is zero and yields no axis, though many half turns
    // would do. Only the rotated vector is checked, so the choice of axis stays open.
    EXPECT_TRUE(VectorMath::Approximately(QuaternionMath::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0),
                                          {-1, 0, 0}));
}

// Replays hold poses bit for bit: normalising rounds each component as one division by the length does,
// and anything without a usable length becomes the identity.
TEST(QuaternionMath, NormaliseRoundsAsOneDivisionPerComponent) {
    const float inf = std::numeric_limits<float>::infinity();
    const Quaternion cases[] = {
        {0.70710677f, 0.0f, 0.0f, 0.70710683f}, {3.0f, -4.0f, 12.0f, 0.1f}, {1e-6f, 2e-6f, -3e-6f, 4e-6f},
        {-0.0f, 0.0f, -1.0f, 1e-30f},           {0.0f, 0.0f, 0.0f, 0.0f},   {inf, 0.0f, 0.0f, 0.0f}};
    for (const Quaternion& q : cases) {
        const float len = std::sqrt(glm::dot(q, q));
        // This spells out the expected rule. The case with components near 1e-6 has a length of
        // about 5.5e-6, above the limit, so it is still normalised; the zero and infinite cases
        // become the identity.
        const Quaternion want = len < 1e-12f || !std::isfinite(len)
                                    ? QuaternionMath::identity()
                                    : Quaternion(q.w / len, q.x / len, q.y / len, q.z / len);
        const Quaternion got = QuaternionMath::Normalize(q);
        for (int i = 0; i < 4; ++i) {
            std::uint32_t a = 0;
            std::uint32_t b = 0;
            // The bits are compared because float equality treats -0.0 and 0.0 as the same and
            // would miss a lost sign. Multiplying by 1 / len rounds twice and can differ in the
            // last bit, which this comparison catches.
            std::memcpy(&a, &got[i], sizeof a);
            std::memcpy(&b, &want[i], sizeof b);
            EXPECT_EQ(a, b) << "component " << i << " of (" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
        }
    }
}

TEST(Random, RangesFollowTheEngineRulesAndSeedsRepeat) {
    // A fixed seed makes the 2000 draws below the same on each run, so the check that all three
    // integers turn up cannot fail by chance.
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // the upper bound is excluded
        seen.insert(v);
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    Random::InitState(42);
    // The state is read right after seeding and before any draw. Seeding again with 42 must
    // restore both that state and the number that follows it.
    auto s = Random::state();
    int a = Random::Range(0, 1000000);
    Random::InitState(42);
    EXPECT_EQ(Random::state(), s);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_NEAR(VectorMath::Magnitude(Random::onUnitSphere()), 1.0f, 1e-5f);
    EXPECT_LE(VectorMath::Magnitude(Random::insideUnitCircle()), 1.0f);
}
