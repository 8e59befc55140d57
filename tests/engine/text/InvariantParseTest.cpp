/*
 * Checks text-to-number parsing against tables of input, style flags and expected result, where an
 * empty optional means the text is refused. The style decides which decorations are allowed, such
 * as thousands commas, exponents or parentheses. Reals and integers differ at the edges: a real
 * that is too large becomes infinity, while an integer that is too large is refused.
 */
#include "engine/text/InvariantParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::text::InvariantParse;
using engine::text::NumberStyles;

TEST(InvariantParse, RealsTable) {
    struct Row {
        const char* text;
        NumberStyles styles;
        std::optional<double> value;
    };
    const auto Default = NumberStyles::Float | NumberStyles::AllowThousands;
    // The same text can pass or fail by style: "1,234.5" needs AllowThousands. Under Any,
    // parentheses or a trailing minus negate the value, but an unclosed parenthesis is refused.
    // 1e-400 is too small for a double and gives 0 instead of failing.
    const Row rows[] = {
        {"2.5", Default, 2.5},
        {" -2.5 ", Default, -2.5},
        {"1,234.5", Default, 1234.5},
        {"1,234.5", NumberStyles::Float, std::nullopt},
        {"1e3", Default, 1000},
        {"1.5E-3", Default, 0.0015},
        {"+7", Default, 7},
        {".5", Default, 0.5},
        {"5.", Default, 5},
        {" (1,234.5) ", NumberStyles::Any, -1234.5},
        {"7-", NumberStyles::Any, -7},
        {"\u00a43.50", NumberStyles::Any, 3.5},
        {"2,5", NumberStyles::Float, std::nullopt},
        {"1.2.3", Default, std::nullopt},
        {",5", Default, std::nullopt},
        {"1 2", Default, std::nullopt},
        {"1e", Default, std::nullopt},
        {"abc", Default, std::nullopt},
        {"", Default, std::nullopt},
        {".", Default, std::nullopt},
        {"0x10", Default, std::nullopt},
        {"(5", NumberStyles::Any, std::nullopt},
        {"1e400", Default, std::numeric_limits<double>::infinity()},
        {"-1e400", Default, -std::numeric_limits<double>::infinity()},
        {"1e-400", Default, 0.0},
        {"-Infinity", Default, -std::numeric_limits<double>::infinity()},
    };
    for (const Row& r : rows) {
        auto got = InvariantParse::Double(r.text, r.styles);
        // ASSERT leaves the test on a mismatch, so below this line both optionals are either full
        // or empty and reading *r.value is valid whenever got holds a number.
        ASSERT_EQ(got.has_value(), r.value.has_value()) << '"' << r.text << '"';
        if (got) {
            EXPECT_EQ(*got, *r.value) << '"' << r.text << '"';
        }
    }
    // NaN is unequal even to itself, so it cannot be a row in the table, which compares with
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(*InvariantParse::Double("nan")));
    EXPECT_EQ(*InvariantParse::Float("0.1"), 0.1f);
    // 1e39 fits a double but lies above the largest float, about 3.4e38.
    EXPECT_EQ(*InvariantParse::Float("1e39"), std::numeric_limits<float>::infinity());
}

TEST(InvariantParse, IntegersTable) {
    struct Row {
        const char* text;
        NumberStyles styles;
        std::optional<std::int32_t> value;
    };
    // A point or an exponent is accepted when the value is still whole: 1.00 gives 1 and 1e3 gives
    // 1000, but 15e-1 is 1.5 and is refused. The limits are exact, so 2147483647 passes and one
    // more fails.
    const Row rows[] = {
        {" 42 ", NumberStyles::Integer, 42},
        {"-42", NumberStyles::Integer, -42},
        {"42.0", NumberStyles::Integer, std::nullopt},
        {"1,000", NumberStyles::Any, 1000},
        {"1.00", NumberStyles::Any, 1},
        {"1.5", NumberStyles::Any, std::nullopt},
        {"1e3", NumberStyles::Any, 1000},
        {"15e-1", NumberStyles::Any, std::nullopt},
        {"2147483647", NumberStyles::Integer, 2147483647},
        {"2147483648", NumberStyles::Integer, std::nullopt},
        {"-2147483648", NumberStyles::Integer, std::numeric_limits<std::int32_t>::min()},
        {"99999999999999999999999", NumberStyles::Integer, std::nullopt},
        {"(3)", NumberStyles::Any, -3},
        {"", NumberStyles::Integer, std::nullopt},
        {"-", NumberStyles::Integer, std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(InvariantParse::Int32(r.text, r.styles), r.value) << '"' << r.text << '"';
    EXPECT_EQ(InvariantParse::Int64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
}
