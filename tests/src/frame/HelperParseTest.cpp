/*
 * Fixes the results of the lenient number parsers, for text as well as for JSON values, and checks
 * that shuffling loses nothing. Unreadable input gives 0 instead of an exception, so a caller
 * cannot tell it from a real zero; ExtParseAs returns an empty optional instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/frame/Helper.h"

namespace mx {
namespace {

struct FloatCase {
    const char* text;
    float expected;
};

TEST(HelperExtParse, TolerantFloatRules) {
    // A comma counts as a decimal point here, so "2,5" is 2.5. Outer spaces, an exponent, and a
    // minus written as brackets or at the end are accepted too.
    const FloatCase cases[] = {
        {"2,5", 2.5f},        {"2.5", 2.5f},  {"1,234.5", 0.0f},  // the replaced comma leaves two points
        {"  -3.25 ", -3.25f}, {"(4)", -4.0f}, {"7-", -7.0f},     {"+1e2", 100.0f}, {"1,5E-1", 0.15f},
        {".5", 0.5f},         {"5.", 5.0f},   {"abc", 0.0f},     {"", 0.0f},       {"-", 0.0f},
        {"1e", 0.0f},         {"NaN", 0.0f},  {"--1", 0.0f},     {"1e40", 0.0f},  // out of the decimal range
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Helper::ExtParse(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(Helper::ExtParse(static_cast<const char*>(nullptr)), 0.0f);
}

struct IntCase {
    const char* text;
    int expected;
};

TEST(HelperExtIntParse, TolerantIntRules) {
    // For whole numbers a comma separates thousands, and a fraction passes if it is zero: "12.000"
    // is 12 but "1.5" is 0. One past either the range or the format gives 0, not a clamped value.
    const IntCase cases[] = {
        {"1,000", 1000},   {"1.5", 0},
        {"12.000", 12},    {" 42 ", 42},
        {"(3)", -3},       {"3-", -3},
        {"1e3", 1000},     {"2147483647", 2147483647},
        {"2147483648", 0}, {"-2147483648", -2147483647 - 1},
        {"x1", 0},         {"", 0},
        {"0.0", 0},        {",1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::ExtIntParse(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(Helper::ExtIntParse(static_cast<const char*>(nullptr)), 0);
}

TEST(HelperExtParse, LooselyTypedValues) {
    using nlohmann::json;
    EXPECT_FLOAT_EQ(Helper::ExtParse(json(2.5)), 2.5f);
    EXPECT_FLOAT_EQ(Helper::ExtParse(json(true)), 1.0f);
    EXPECT_FLOAT_EQ(Helper::ExtParse(json("2,5")), 25.0f);  // value conversion reads commas as thousands
    EXPECT_FLOAT_EQ(Helper::ExtParse(json(nullptr)), 0.0f);
    EXPECT_FLOAT_EQ(Helper::ExtParse(json::array({1})), 0.0f);
    EXPECT_EQ(Helper::ExtIntParse(json(2.5)), 2);  // half to even
    EXPECT_EQ(Helper::ExtIntParse(json(3.5)), 4);
    EXPECT_EQ(Helper::ExtIntParse(json("12")), 12);
    EXPECT_EQ(Helper::ExtIntParse(json("1,000")), 0);
    // 1e12 does not fit an int and gives 0.
    EXPECT_EQ(Helper::ExtIntParse(json(1e12)), 0);
    EXPECT_EQ(Helper::ExtParseAs<int>(json(nullptr)), std::nullopt);
    EXPECT_EQ(Helper::ExtParseAs<int>(json(7)), 7);
    // No conversion between number types: a JSON integer is not handed out as a double.
    EXPECT_EQ(Helper::ExtParseAs<double>(json(7)), std::nullopt);
}

TEST(HelperShuffle, KeepsEveryItem) {
    std::mt19937 random(7);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Helper::Shuffle(list, random);
    // Sorting a copy shows that the items survived without tying the test to the order a given
    // generator produces.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> empty;
    Helper::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace mx
