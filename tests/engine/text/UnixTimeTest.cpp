/*
 * Checks the conversions between millisecond counts since 1970, calendar fields and text, all in
 * UTC. Impossible input yields an empty optional. The last test replaces the clock with a fixed
 * time and then restores it.
 */
#include "engine/text/UnixTime.h"

#include <gtest/gtest.h>

using engine::text::CivilTime;
using engine::text::DateTime;
using engine::text::TimeSpan;
using engine::text::UnixTime;

TEST(UnixTime, MillisecondsToAndFromDates) {
    EXPECT_EQ(UnixTime::FromMilliseconds(-1), std::nullopt);
    auto epoch = UnixTime::FromMilliseconds(0);
    ASSERT_TRUE(epoch);
    EXPECT_EQ(UnixTime::Format(*epoch), "01/01/1970 00:00:00");

    // Fractions of a millisecond are cut toward zero, on both sides of the epoch.
    EXPECT_EQ(UnixTime::ToMilliseconds(DateTime(TimeSpan(9999))), 0);
    // One millisecond is 10000 ticks, so this is 999.9999 ms. The next line is -0.5 ms, which
    // rounding down would turn into -1.
    EXPECT_EQ(UnixTime::ToMilliseconds(DateTime(TimeSpan(9999999))), 999);
    EXPECT_EQ(UnixTime::ToMilliseconds(DateTime(TimeSpan(-5000))), 0);

    auto date = UnixTime::FromMilliseconds(1700000000123);
    ASSERT_TRUE(date);
    CivilTime c = UnixTime::ToCivil(*date);
    EXPECT_EQ(c.year, 2023);
    EXPECT_EQ(c.month, 11);
    EXPECT_EQ(c.day, 14);
    EXPECT_EQ(c.hour, 22);
    EXPECT_EQ(c.minute, 13);
    EXPECT_EQ(c.second, 20);
    EXPECT_EQ(c.millisecond, 123);
    EXPECT_EQ(UnixTime::ToMilliseconds(*date), 1700000000123);
    EXPECT_EQ(UnixTime::FromCivil(c), date);
    EXPECT_EQ(UnixTime::Format(*date, "o"), "2023-11-14T22:13:20.1230000Z");
    // hh runs on the twelve-hour clock, so hour 22 becomes 10 with PM.
    EXPECT_EQ(UnixTime::Format(*date, "yyyy-MM-dd hh:mm tt"), "2023-11-14 10:13 PM");
}

TEST(UnixTime, CivilAndIsoRejectImpossibleDates) {
    // The values fill year, month, day and hour in that order.
    EXPECT_EQ(UnixTime::FromCivil({2023, 2, 30}), std::nullopt);
    EXPECT_EQ(UnixTime::FromCivil({2024, 2, 29}).has_value(), true);
    EXPECT_EQ(UnixTime::FromCivil({2023, 1, 1, 24}), std::nullopt);

    auto utc = UnixTime::ParseIso8601("2023-11-14T22:13:20Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(UnixTime::ToMilliseconds(*utc), 1700000000000);
    EXPECT_EQ(UnixTime::ParseIso8601("2023-11-14T22:13:20"), utc);
    // The offset is subtracted: 00:13:20.5 at +02:00 is 22:13:20.5 UTC on the day before, half a
    // second after the time above.
    EXPECT_EQ(UnixTime::ToMilliseconds(*UnixTime::ParseIso8601("2023-11-15T00:13:20.5+02:00")), 1700000000500);
    // In turn: a day that does not exist, no time, an unknown suffix, a point without digits, and
    // letters for the year.
    for (const char* bad : {"2023-02-30T00:00:00Z", "2023-11-14", "2023-11-14T22:13:20X", "2023-11-14T22:13:20.Z",
                            "yyyy-11-14T22:13:20Z"}) {
        EXPECT_EQ(UnixTime::ParseIso8601(bad), std::nullopt) << bad;
    }
}

TEST(UnixTime, NowCanBePinnedForTests) {
    auto pinned = UnixTime::FromMilliseconds(42);
    UnixTime::SetNowForTesting(pinned);
    EXPECT_EQ(UnixTime::NowMilliseconds(), 42);
    // Without this reset, later tests in the same process would still read 42.
    UnixTime::SetNowForTesting(std::nullopt);
    EXPECT_GT(UnixTime::NowMilliseconds(), 1700000000000);
}
