/*
 * Pins down the replay record's stored form: how positions are rounded, which keys are written and
 * in what order, and what the reader does with incomplete, padded or unreadable text. Rounding
 * happens when a SerializableVector2 is built from numbers, not when JSON is read, and the tests
 * cover both sides of that rule. Expected texts are spelled out in full, so a change of format
 * shows up here directly.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "src/replays/ReplayJson.h"
#include "tests/src/replays/ReplayFixtures.h"

namespace mx {
namespace {

struct RoundCase {
    float in;
    float out;
};

TEST(SerializableVector2Test, RoundsEachAxisToTwoDecimalsTiesToEven) {
    // 0.125 and 0.375 are exact in binary and so are true ties: one goes down to 0.12, the other
    // up to 0.38, each to the even digit. Near 123456 floats lie 1/128 apart, so 123456.789f and
    // 123456.79f are the same float.
    const RoundCase cases[] = {
        {0.125f, 0.12f}, {0.375f, 0.38f},   {-0.125f, -0.12f}, {10.005f, 10.01f},  // 10.005f is 10.00500011
        {1.234f, 1.23f}, {-7.777f, -7.78f}, {0.0f, 0.0f},      {123456.789f, 123456.79f},
    };
    for (const auto& c : cases) {
        // Compared exactly: the result must be the very float that the two-decimal literal gives,
        // not just a close one.
        EXPECT_EQ(SerializableVector2(c.in, 0.0f).x, c.out) << c.in;
        EXPECT_EQ(SerializableVector2(0.0f, c.in).y, c.out) << c.in;
    }
}

TEST(SerializableVector2Test, ConvertsFromAndToEngineVectors) {
    const SerializableVector2 v(glm::vec3(0.125f, 2.345f, 9.0f));  // z dropped
    EXPECT_EQ(v, SerializableVector2(0.12f, 2.35f));               // 2.345f sits above the tie
    EXPECT_EQ(v.ToVector2(), glm::vec2(0.12f, 2.35f));
    EXPECT_EQ(v.ToVector3(), glm::vec3(0.12f, 2.35f, 0.0f));
}

TEST(ReplayJsonTest, WritesEveryMemberInTheFixedOrder) {
    EXPECT_EQ(ReplayJson::ToJson(test::SampleReplay()), test::kSampleJson);
}

TEST(ReplayJsonTest, EmptyRecordCarriesEveryKeyWithEmptyArrays) {
    EXPECT_EQ(ReplayJson::ToJson(Replay{}),
              R"({"BodyAngle":[],"BikeBodyPosition":[],"PlayerHipsPosition":[],"ScrubEvents":[],"WhipEvents":[],)"
              R"("TricksEvents":[],"LeanEvents":[],"HeadLookStateEvents":[],"AccellerationEvents":[],)"
              R"("Trick360Event":[],"CrashEvents":[],"WhipScrubSwitch":[],"ReplayTime":0.0,"CurrentScrubBT":0,)"
              R"("CurrentWhipBT":0,"Current360BT":0,"StrokeType":0,"TotalScores":0,"TotalTricks":0,"Flow":0,)"
              R"("Execution":0,"Style":0,"Difficulty":0,"Variety":0,"FMXPath":0})");
}

TEST(ReplayJsonTest, ReadsBackWhatItWrites) {
    const auto back = ReplayJson::FromJson(test::kSampleJson);
    ASSERT_TRUE(back.has_value());
    // Equality holds because the sample's positions were already rounded when it was built, so
    // writing them loses nothing more.
    EXPECT_EQ(*back, test::SampleReplay());
}

TEST(ReplayJsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    const auto r = ReplayJson::FromJson(
        R"({"ReplayTime":12.5,"Flow":3,"SomethingNew":{"a":[1,2]},"LeanEvents":[{"EventTime":1,"State":3}]})");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ReplayTime, 12.5f);
    EXPECT_EQ(r->Flow, 3);
    EXPECT_EQ(r->FMXPath, 0);
    EXPECT_TRUE(r->BodyAngle.empty());
    ASSERT_EQ(r->LeanEvents.size(), 1u);
    EXPECT_EQ(r->LeanEvents[0].State, LeanStates::Stand);
}

TEST(ReplayJsonTest, ReadingDoesNotRoundAgain) {
    const auto r = ReplayJson::FromJson(R"({"BikeBodyPosition":[{"x":0.125,"y":1.23456}]})");
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->BikeBodyPosition.size(), 1u);
    // Building a vector from 0.125 would give 0.12, so the unchanged value shows that the reader
    // bypasses that rounding.
    EXPECT_EQ(r->BikeBodyPosition[0].x, 0.125f);
    EXPECT_EQ(r->BikeBodyPosition[0].y, 1.23456f);
}

TEST(ReplayJsonTest, DropsTheZeroFillOfAShortBlock) {
    // Forty zero bytes follow the closing brace; the reader must drop them and not refuse the text
    // as having trailing characters.
    const std::string padded = test::kSampleJson + std::string(40, '\0');
    const auto r = ReplayJson::FromJson(padded);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, test::SampleReplay());
}

TEST(ReplayJsonTest, UnreadableTextGivesNothing) {
    // Valid JSON that isn't an object, such as null or [1,2], is refused like broken text; it
    // doesn't yield a default record.
    for (const char* text : {"", "null", "[1,2]", "{\"BodyAngle\":", "not json", "\0\0\0"}) {
        EXPECT_FALSE(ReplayJson::FromJson(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace mx
