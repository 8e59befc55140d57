// The ride mode's verdict: the target speed reached within its tolerance or missed by how much, and a
// flip completed, short or turned too far.
#include <gtest/gtest.h>

#include "src/riding/RideVerdict.h"

using mx::RideVerdict;

// Both sides of the target are tried. 14.75 lies 0.25 under 15.0, about 1.7 percent, and still
// counts as reached, while 20.4 against 30.0 is 32 percent short.
TEST(RideVerdict, TheTargetSpeedIsReachedWithinTwoPercent) {
    EXPECT_TRUE(RideVerdict::SpeedOf(15.3f, 15.0f).reached);
    EXPECT_TRUE(RideVerdict::SpeedOf(14.75f, 15.0f).reached);
    const RideVerdict::Speed missed = RideVerdict::SpeedOf(20.4f, 30.0f);
    EXPECT_FALSE(missed.reached);
    // 30.0 - 20.4 leaves 9.6 only up to float rounding, hence the near comparison, while the text
    // below rounds to one decimal and is compared exactly.
    EXPECT_NEAR(missed.shortBy, 9.6f, 1e-4f);
    EXPECT_EQ(RideVerdict::Describe(missed, 30.0f), "target speed 30.0 m/s: not reached, top 20.4 m/s, 9.6 m/s short");
    EXPECT_EQ(RideVerdict::Describe(RideVerdict::SpeedOf(15.3f, 15.0f), 15.0f),
              "target speed 15.0 m/s: reached (top 15.3 m/s)");
}

TEST(RideVerdict, AFlipIsCompletedWhenItLandsWithinFortyFiveDegreesOfTheFullTurn) {
    struct Case {
        bool jumped;
        float turned;
        bool crashed;
        bool completed;
        const char* text;
    };
    // For a full turn of 360, 326 is 34 short and passes, 280 is 80 short and fails, and 420
    // overshoots by 60. At 330 the angle alone would pass, so that row shows that a crash voids
    // the flip.
    const Case cases[] = {
        {true, 326.0f, false, true, "flip of 360 deg: completed (turned 326 deg)"},
        {true, 280.0f, false, false, "flip of 360 deg: short by 80 deg (turned 280 deg)"},
        {true, 330.0f, true, false, "flip of 360 deg: short by 30 deg (turned 330 deg), crashed"},
        {true, 420.0f, false, false, "flip of 360 deg: turned 60 deg too far (turned 420 deg)"},
        {false, 0.0f, false, false, "flip of 360 deg: not tried, the bike never landed past the kicker"},
    };
    for (const Case& c : cases) {
        const RideVerdict::Flip f = RideVerdict::FlipOf(c.jumped, c.turned, c.crashed, 360.0f);
        EXPECT_EQ(f.completed, c.completed) << c.text;
        EXPECT_EQ(RideVerdict::Describe(f, 360.0f), c.text);
    }
}
