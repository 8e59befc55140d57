/*
 * Checks how numbers become text: the default form, custom digit patterns and the standard
 * one-letter formats. The default form is the shortest text for the value in its own type, so
 * float and double are tested apart. Formatted reals are rounded in decimal, with halves going
 * away from zero. Integers go through their own overloads, whose hex output depends on the width
 * of the type.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::text::NumberFormat;

TEST(NumberFormat, DefaultFloatTextIsShortestWithTheEnginesExponentRule) {
    // The switch to an exponent depends on size and on the digits needed: 1e7 has one significant
    // digit and becomes 1E+07, while 16777216 needs all eight and stays plain. On the small side
    // 0.0001 stays plain and 1e-5 does not. Negative zero keeps its sign.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},
        {12.0f, "12"},
        {357.9f, "357.9"},
        {-1.5f, "-1.5"},
        {1.0f / 3.0f, "0.33333334"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {1e-5f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {1e7f, "1E+07"},
        {3.4028235e38f, "3.4028235E+38"},
        {0.0f, "0"},
        {-0.0f, "-0"},
    };
    for (auto [value, text] : floats) EXPECT_EQ(NumberFormat::ToString(value), text) << text;

    // A double stays plain for longer than a float: fifteen digits are written out, and 1e15 is
    // the first power of ten here with an exponent.
    const std::pair<double, const char*> doubles[] = {{0.1, "0.1"},
                                                      {1.0 / 3.0, "0.3333333333333333"},
                                                      {123456789012345.0, "123456789012345"},
                                                      {1e15, "1E+15"},
                                                      {5e-324, "5E-324"},
                                                      {1e100, "1E+100"}};
    for (auto [value, text] : doubles) EXPECT_EQ(NumberFormat::ToString(value), text) << text;

    EXPECT_EQ(NumberFormat::ToString(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberFormat::ToString(-std::numeric_limits<double>::infinity()), "-Infinity");
    // Infinity has no digits to lay out, so the pattern is ignored.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<float>::infinity(), "0.00"), "Infinity");
}

TEST(NumberFormat, FormatStringsTable) {
    struct Row {
        double value;
        // Chooses the overload under test, since the value itself is stored as a double in both
        // cases.
        bool isFloat;
        const char* format;
        const char* text;
    };
    // The double nearest 2.675 lies just below the tie, so the result 2.68 shows that rounding
    // works on decimal digits and not on the exact binary value. Sections are
    // positive;negative;zero, and rounding comes before the choice: 0.004 turns into 0.00 and
    // takes the third. A trailing comma divides by 1000, so 1234567 becomes 1234.567 and then
    // 1,235. A percent sign multiplies by 100.
    const Row rows[] = {
        // custom formats
        {2.675, true, "0.00", "2.68"},  // 7 significant digits first, then half away from zero
        {2.675, false, "0.00", "2.68"},
        {0.125, false, "0.00", "0.13"},
        {-0.001, false, "0.00", "0.00"},  // rounds to zero: no minus sign
        {3.14159, false, "0.##", "3.14"},
        {3.0, false, "0.##", "3"},
        {0.5, false, "#.##", ".5"},
        {0.0, false, "#", ""},
        {5.0, false, "00", "05"},
        {123.0, false, "00", "123"},
        {1234567.0, false, "#,##0", "1,234,567"},
        {1234567.0, false, "#,##0,", "1,235"},
        {0.256, false, "0.0%", "25.6%"},
        {-12.0, false, "0;(0);zero", "(12)"},
        {0.0, false, "0;(0);zero", "zero"},
        {0.004, false, "0.00;(0.00);zero", "zero"},
        {-3.0, false, "0' pts'", "-3 pts"},
        {7.0, false, "\\#0", "#7"},
        // standard formats
        {1.5, false, "F0", "2"},
        {2.5, false, "F0", "3"},
        {-2.5, false, "F0", "-3"},
        {99.995, false, "F2", "100.00"},
        {3.0, true, "F", "3.00"},
        {1234567.891, false, "N0", "1,234,568"},
        {1234.5, false, "N2", "1,234.50"},
        {-1234.5, false, "N1", "-1,234.5"},
        {0.5, false, "P0", "50 %"},
        {0.125, false, "P1", "12.5 %"},
        {1234.5678, false, "E2", "1.23E+003"},
        {1234.5678, false, "e3", "1.235e+003"},
        {1234.5678, false, "G3", "1.23E+03"},
        {0.5, true, "G", "0.5"},
        {0.1, true, "R", "0.1"},
        {2.7, false, "D", "3"},
    };
    for (const Row& r : rows) {
        // The cast is what selects the float overload; without it both branches would format a
        // double.
        std::string got = r.isFloat ? NumberFormat::Format(static_cast<float>(r.value), r.format)
                                    : NumberFormat::Format(r.value, r.format);
        EXPECT_EQ(got, r.text) << r.value << " with \"" << r.format << '"';
    }
}

TEST(NumberFormat, IntegerFormats) {
    EXPECT_EQ(NumberFormat::Format(7, "D2"), "07");
    // The precision counts digits only, so the minus sign comes on top of the three.
    EXPECT_EQ(NumberFormat::Format(-7, "D3"), "-007");
    EXPECT_EQ(NumberFormat::Format(123, "D1"), "123");
    EXPECT_EQ(NumberFormat::Format(5, "00"), "05");
    EXPECT_EQ(NumberFormat::Format(1500000, "N0"), "1,500,000");
    EXPECT_EQ(NumberFormat::Format(42, "F1"), "42.0");
    EXPECT_EQ(NumberFormat::Format(255, "X2"), "FF");
    EXPECT_EQ(NumberFormat::Format(10, "x4"), "000a");
    // Negative numbers show their two's complement bits: eight hex digits for 32 bits, sixteen for
    // 64.
    EXPECT_EQ(NumberFormat::Format(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    // The smallest value has no positive counterpart in its type, so printing it by negating first
    // would overflow.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::int64_t>::min(), "D"), "-9223372036854775808");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(NumberFormat::ToString(-42), "-42");
    EXPECT_EQ(NumberFormat::ToString(true), "True");
}
