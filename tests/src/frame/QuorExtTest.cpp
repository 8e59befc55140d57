/*
 * Tests a mixed set of helpers: array rotation, angle clamping, list operations, strict int
 * parsing, time conversion, JSON and logging. Most are plain functions checked by value. Where a
 * helper reports trouble through the log, a LogCapture created beforehand collects the lines, and
 * the asynchronous JSON test needs a running engine because its result is delivered during a frame
 * step.
 */
#include "src/frame/QuorExt.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRecord.h"

#include <string>
#include <vector>

namespace mx {
namespace {

TEST(QuorExtRotate, RuleTable) {
    struct Case {
        int count;
        std::string expected;
    };
    // A positive count moves items towards the end, a negative one towards the front, and whole
    // turns drop out. With four items 5 acts like 1, and -6 acts like -2, which gives the same
    // order as 2.
    const Case cases[] = {{1, "dabc"}, {-1, "bcda"}, {5, "dabc"}, {4, "abcd"}, {0, "abcd"}, {-6, "cdab"}, {2, "cdab"}};
    for (const auto& c : cases) {
        std::vector<char> items{'a', 'b', 'c', 'd'};
        QuorExt::Rotate(items, c.count);
        EXPECT_EQ(std::string(items.begin(), items.end()), c.expected) << "count " << c.count;
    }
    std::vector<int> one{7};
    QuorExt::Rotate(one, 3);
    EXPECT_EQ(one, std::vector<int>{7});
    QuorExt::Rotate(std::span<int>(), 3);  // missing array: nothing happens
}

TEST(QuorExtClampFloatAngle, RuleTable) {
    // Angles up to 180 are held within 0..60, so 100 gives 60 and -10 gives 0. Above 180 the lower
    // limit is 200: 181 and 190 are raised to it, while 350 passes. A full 360 gives 60, not 360
    // or 0.
    const std::pair<float, float> cases[] = {{190, 200}, {350, 350}, {100, 60},  {-10, 0},
                                             {360, 60},  {180, 60},  {181, 200}, {30, 30}};
    for (const auto& [in, out] : cases) EXPECT_EQ(QuorExt::ClampFloatAngle(in), out) << in;
    // The same rule is applied to each component on its own.
    EXPECT_EQ(QuorExt::ClampVector(glm::vec3(190, -10, 30)), glm::vec3(200, 0, 30));
}

TEST(QuorExt, VectorsAndLists) {
    const glm::vec3 vs[] = {{1, 2, 3}, {3, 2, 1}};
    EXPECT_EQ(QuorExt::AverageV(vs), glm::vec3(2, 2, 2));
    EXPECT_EQ(QuorExt::AverageV({}), glm::vec3(0));  // logged, no division by zero
    EXPECT_EQ(QuorExt::ClampPositive(glm::vec3(-1, 2, -0.5f)), glm::vec3(0, 2, 0));

    std::vector<std::string> list;
    // Items are checked against the list as it grows, so the second "x" of the same batch is
    // dropped as well.
    QuorExt::AddUnique(list, std::vector<std::string>{"x", "x", "y"});
    EXPECT_EQ(list, (std::vector<std::string>{"x", "y"}));
    QuorExt::AddUnique(list, std::vector<std::string>{"y", "z"});
    EXPECT_EQ(list, (std::vector<std::string>{"x", "y", "z"}));

    std::vector<std::pair<std::string, int>> seen;
    QuorExt::ForEachIndex(list, [&](const std::string& s, int i) { seen.emplace_back(s, i); });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"x", 0}, {"y", 1}, {"z", 2}}));

    auto mixed = QuorExt::Randomize(std::vector<int>{1, 2, 3, 4});
    // Sorted before comparing because the order is random.
    std::sort(mixed.begin(), mixed.end());
    EXPECT_EQ(mixed, (std::vector<int>{1, 2, 3, 4}));
}

TEST(QuorExt, ToInt) {
    EXPECT_EQ(QuorExt::toInt(" -12 ", false), -12);
    // Stricter than Helper::ExtIntParse, which reads this text as 1000. Here a thousands comma or
    // a zero fraction makes the text unreadable, though outer spaces and a sign are fine.
    EXPECT_EQ(QuorExt::toInt("1,000", false), 0);
    EXPECT_EQ(QuorExt::toInt("1.0", false), 0);
    EXPECT_EQ(QuorExt::toInt("abc", true), 0);  // logged, never thrown
}

TEST(QuorExtTime, MillisecondsSince1970) {
    using namespace std::chrono;
    const QuorExt::DateTime epoch{};
    EXPECT_EQ(QuorExt::ToMilliseconds(epoch), 0);
    // 10000 ticks make a millisecond, so 9999 fall just short of one.
    EXPECT_EQ(QuorExt::ToMilliseconds(epoch + QuorExt::Ticks(9999)), 0);  // 0.9999 ms cut toward zero
    EXPECT_EQ(QuorExt::ToMilliseconds(epoch + microseconds(999900)), 999);
    // Rounding down would give -1 here.
    EXPECT_EQ(QuorExt::ToMilliseconds(epoch - QuorExt::Ticks(9999)), 0);  // toward zero before 1970 too
    const auto date = sys_days(year(2024) / 2 / 29) + hours(12);
    // Noon on a leap day: 19782.5 days of 86400000 ms since the epoch.
    EXPECT_EQ(QuorExt::ToMilliseconds(date), 1709208000000);

    // Times before 1970 are refused in this direction, although ToMilliseconds accepts them.
    EXPECT_FALSE(QuorExt::ToDateTime(-1).has_value());
    EXPECT_EQ(QuorExt::ToDateTime(0), epoch);
    EXPECT_EQ(QuorExt::ToDateTime(1709208000000), QuorExt::DateTime(date));
    EXPECT_EQ(QuorExt::ToMilliseconds(*QuorExt::ToDateTime(1234567890123)), 1234567890123);
}

}  // namespace
}  // namespace mx

namespace mx {
namespace {

struct Lap {
    int Number = 0;
    float Time = 0;
    std::string Rider;
};
// The exact text expected below has its keys in this order.
MX_JSON_RECORD(Lap, Number, Time, Rider)

TEST(QuorExtJson, RoundTripAndNeverThrowingDecode) {
    engine::LogCapture log;
    const Lap lap{3, 41.5f, "Guest7"};
    EXPECT_EQ(QuorExt::ToJson(lap), R"({"Number":3,"Time":41.5,"Rider":"Guest7"})");
    // The unknown member "Extra" is ignored, not treated as an error.
    const auto back = QuorExt::FromJson<Lap>(R"({"Number":3,"Time":41.5,"Rider":"Guest7","Extra":1})");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Rider, "Guest7");

    // A wrong-typed member fails the strict reader; the tolerant one keeps its default.
    const auto tolerant = QuorExt::FromJson<Lap>(R"({"Number":{"x":1},"Rider":"A"})");
    ASSERT_TRUE(tolerant.has_value());
    // The object given for Number is skipped and the rest of the record is still read.
    EXPECT_EQ(tolerant->Number, 0);
    EXPECT_EQ(tolerant->Rider, "A");

    // Text that is not JSON at all leaves nothing to salvage: the result is empty and the error
    // goes to the log.
    EXPECT_FALSE(QuorExt::FromJson<Lap>("{broken").has_value());
    EXPECT_TRUE(log.Contains("Error catched!!!!!!!!!! "));
}

TEST(QuorExtJson, AsyncSerialisesACopyAndReportsOnTheMainThread) {
    engine::Runtime runtime;
    Lap lap{1, 2.0f, "before"};
    std::optional<std::string> text;
    bool called = false;
    // The callback writes to locals by reference, so it has to run before the test ends.
    auto op = QuorExt::ToJsonAsync(lap, [&](std::optional<std::string> t) {
        called = true;
        text = std::move(t);
    });
    lap.Rider = "after";  // the worker has its own copy
    // Waiting finishes the worker's part; the step after it runs the callback on the main thread.
    // Without that step, called would still be false.
    engine::MainThreadDispatcher::WaitForWorkers();
    runtime.Step();
    EXPECT_TRUE(called);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("before"), std::string::npos);
    EXPECT_TRUE(op->isDone());
}

TEST(QuorExtLog, DebugLineOfInfoTextThenValue) {
    engine::LogCapture log;
    QuorExt::Log(42, "coins: ");
    // A null value adds nothing, but the info text is still logged as a line of its own.
    QuorExt::Log(static_cast<const char*>(nullptr), "nothing after: ");
    QuorExt::Log(std::string("x"), "text ");
    EXPECT_TRUE(log.Contains(engine::LogType::Debug, "coins: 42"));
    EXPECT_TRUE(log.Contains("text x"));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[1].text, "nothing after: ");
}

}  // namespace
}  // namespace mx
