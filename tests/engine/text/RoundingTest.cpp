/*
 * Checks the two ways of settling a tie, to the even neighbor or away from zero, on whole numbers
 * and at two decimals.
 */
#include "engine/text/Rounding.h"

#include <gtest/gtest.h>

using engine::text::Rounding;

TEST(Rounding, HalfEvenAndHalfAwayTable) {
    const std::pair<double, double> halfEven[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0},
                                                  {1.5, 2}, {2.4, 2}, {2.6, 3},   {-0.4, 0}};
    for (auto [in, out] : halfEven) EXPECT_EQ(Rounding::HalfEven(in), out) << in;

    // 0.125 is stored exactly, so it is a true tie and goes to the even digit 2; 0.375 goes up to
    // 8.
    EXPECT_FLOAT_EQ(static_cast<float>(Rounding::HalfEven(0.125, 2)), 0.12f);
    EXPECT_FLOAT_EQ(static_cast<float>(Rounding::HalfEven(0.375, 2)), 0.38f);
    EXPECT_FLOAT_EQ(static_cast<float>(Rounding::HalfEven(-0.125, 2)), -0.12f);
    // The float 10.005f is 10.00500011..., above the tie.
    EXPECT_FLOAT_EQ(static_cast<float>(Rounding::HalfEven(static_cast<double>(10.005f), 2)), 10.01f);
    // Doubles this large have no fraction, so the value must come back unchanged.
    EXPECT_EQ(Rounding::HalfEven(1e17 + 0.0, 2), 1e17);

    EXPECT_EQ(Rounding::HalfAwayFromZero(2.5), 3);
    EXPECT_EQ(Rounding::HalfAwayFromZero(-2.5), -3);
    EXPECT_DOUBLE_EQ(Rounding::HalfAwayFromZero(0.125, 2), 0.13);
}
