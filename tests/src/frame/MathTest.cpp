/*
 * Covers the small maths and text helpers with hand-worked values: comparisons, rounding, range
 * mapping, rotations, angle interpolation and random picks. The functions are called directly and
 * need no engine. Results that come through trigonometry or normalising are compared with a
 * tolerance, while simple selections are compared exactly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "src/frame/MathExtension.h"
#include "src/frame/MathUtils.h"
#include "src/frame/StringExtensions.h"

namespace mx {
namespace {

TEST(MathExtension, ApproximateComparisons) {
    // x and z are 5 apart and y just 0.0005. One axis within the tolerance is enough for
    // ApproximatelyAND, whereas Approximately fails on the other two.
    const glm::vec3 a(0, 0, 0), b(5, 0.0005f, 5);
    EXPECT_TRUE(MathExtension::ApproximatelyAND(a, b, 0.001f));
    EXPECT_FALSE(MathExtension::Approximately(a, b, 0.001f));
    EXPECT_FALSE(MathExtension::ApproximatelyAND(a, glm::vec3(1, 1, 1), 0.001f));
    EXPECT_TRUE(MathExtension::Approximately(1.0f, 1.001f, 0.01f));
}

TEST(MathExtension, AfterDotRoundsHalfToEven) {
    EXPECT_EQ(MathExtension::AfterDot(2.5f, 0), 2.0f);
    EXPECT_EQ(MathExtension::AfterDot(3.5f, 0), 4.0f);
    // A tie goes to the even neighbour, so -2.5 becomes -2, not -3.
    EXPECT_EQ(MathExtension::AfterDot(-2.5f, 0), -2.0f);
    EXPECT_FLOAT_EQ(MathExtension::AfterDot(1.23456f, 2), 1.23f);
    EXPECT_FLOAT_EQ(MathExtension::AfterDot(0.125f, 2), 0.12f);  // exactly representable tie
}

TEST(MathUtils, DeadZoneAndMap) {
    EXPECT_EQ(MathUtils::DeadZone(0.2f, 0.1f), 0.0f);
    // Outside the zone the value passes through unreduced: -0.3 stays -0.3 and does not become
    // -0.1. The edge itself, 0.2, still counts as inside.
    EXPECT_EQ(MathUtils::DeadZone(0.2f, -0.3f), -0.3f);
    EXPECT_EQ(MathUtils::DeadZone(0.2f, 0.2f), 0.0f);
    // 15 lies 1.5 times along 0..10, so the result is 100 + 1.5 * 100 = 250.
    EXPECT_FLOAT_EQ(MathUtils::Map(0, 10, 100, 200, 15), 250.0f);  // not clamped
    // An input range of zero length gives the start of the output range, where the plain formula
    // would divide by zero.
    EXPECT_EQ(MathUtils::Map(1, 1, 3, 4, 9), 3.0f);
}

TEST(MathUtils, OrthonormalsAndAxisAngles) {
    // Two normals lie on axes, where a cross product with a parallel helper vector would vanish;
    // the third is skewed.
    for (const glm::vec3& n : {glm::vec3(0, 1, 0), glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 2, 3))}) {
        const auto [o1, o2] = MathUtils::FindOrthonormals(n);
        EXPECT_NEAR(glm::dot(o1, n), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(o2, n), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(o1, o2), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(o1), 1.0f, 1e-5f);
    }
    const glm::vec3 up(0, 1, 0);
    const float angle = glm::radians(30.0f);
    EXPECT_NEAR(MathUtils::FindQuaternionRotation(glm::angleAxis(angle, up), up), angle, 1e-4f);
    // The sign follows the given axis, so turning the other way gives a negative angle.
    EXPECT_NEAR(MathUtils::FindQuaternionRotation(glm::angleAxis(-angle, up), up), -angle, 1e-4f);
    // 150 degrees: the full angle keeps it, the twist folds it into a quarter turn.
    const float wide = glm::radians(150.0f);
    EXPECT_NEAR(MathUtils::FindQuaternionRotation(glm::angleAxis(wide, up), up), wide, 1e-4f);
    // 180 - 150 = 30 degrees.
    EXPECT_NEAR(MathUtils::FindQuaternionTwist(glm::angleAxis(wide, up), up), glm::radians(30.0f), 1e-4f);
    // A rotation about another axis has no twist about this one.
    EXPECT_NEAR(MathUtils::FindQuaternionRotation(glm::angleAxis(angle, glm::vec3(1, 0, 0)), glm::vec3(1, 0, 0)), angle,
                1e-4f);
}

TEST(StringExtensions, SubstringFirstSlash) {
    EXPECT_EQ(StringExtensions::SubstringFirstSlash("/json/a"), "json/a");
    EXPECT_EQ(StringExtensions::SubstringFirstSlash("json/a"), "json/a");
    EXPECT_EQ(StringExtensions::SubstringFirstSlash(""), "");
    // One slash is removed, not the whole run.
    EXPECT_EQ(StringExtensions::SubstringFirstSlash("//x"), "/x");
}

}  // namespace
}  // namespace mx

#include "src/frame/Extensions.h"
#include "src/frame/V3Ext.h"

namespace mx {
namespace {

TEST(V3Ext, AnglesTakeTheShortWayRound) {
    // From 350 to 10 is +20 the short way, so halfway is 360, left unwrapped. From 10 to 350 is
    // -20, giving 0. The third pair is exactly 180 apart and is compared modulo a full turn.
    const glm::vec3 mid = V3Ext::LerpAngles({350, 10, 90}, {10, 350, 270}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 360.0f);
    EXPECT_FLOAT_EQ(mid.y, 0.0f);
    EXPECT_FLOAT_EQ(std::fmod(mid.z + 360.0f, 360.0f), 180.0f);
    EXPECT_FLOAT_EQ(V3Ext::LerpAngles({350, 0, 0}, {10, 0, 0}, 3.0f).x, 370.0f);  // t clamped to 1
    const glm::vec3 step = V3Ext::MoveTowardsAngles({350, 0, 0}, {10, 0, 0}, 5.0f);
    // 5 degrees upward, towards 10 by way of 360; plain numbers would have moved down to 345.
    EXPECT_FLOAT_EQ(step.x, 355.0f);
}

TEST(Extensions, RandomElement) {
    std::mt19937 random(3);
    const std::vector<int> items{4, 5, 6};
    for (int i = 0; i < 20; ++i) {
        const auto pick = Extensions::RandomElementUsing(items, random);
        ASSERT_TRUE(pick.has_value());
        EXPECT_TRUE(*pick >= 4 && *pick <= 6);
    }
    // An empty list yields no value, as there is no element to pick.
    EXPECT_FALSE(Extensions::RandomElement(std::vector<int>{}).has_value());
}

}  // namespace
}  // namespace mx
