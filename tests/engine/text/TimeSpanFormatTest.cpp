/*
 * Checks time spans written with custom patterns and with the standard formats c, g and G, and
 * their split into signed parts. An empty format gives the same form as c.
 */
#include "engine/text/TimeSpanFormat.h"

#include <gtest/gtest.h>

using engine::text::TimeSpan;
using engine::text::TimeSpanFormat;
using engine::text::TimeSpanFromSeconds;
using engine::text::TimeSpanParts;
using namespace std::chrono_literals;

TEST(TimeSpanFormat, StandardAndCustomFormatsTable) {
    struct Row {
        TimeSpan span;
        const char* format;
        const char* text;
    };
    // Fractions are cut, not rounded: 29.996 seconds shows 99 hundredths. FF drops trailing zeros
    // but leaves the point, hence "2.". Custom patterns lose the sign, so -90 seconds reads 01:30,
    // while c writes it.
    const Row rows[] = {
        {TimeSpanFromSeconds(29.996), "ss\\:ff", "29:99"},
        {TimeSpanFromSeconds(5.5), "%s", "5"},
        {TimeSpanFromSeconds(3725), "hh\\:mm\\:ss", "01:02:05"},
        {TimeSpanFromSeconds(61.2345), "mm\\:ss\\.fff", "01:01.234"},
        {TimeSpanFromSeconds(1.5), "s\\.FF", "1.5"},
        {TimeSpanFromSeconds(2), "s\\.FF", "2."},
        {TimeSpanFromSeconds(5), "'T-'s", "T-5"},
        {TimeSpan(72h), "dd", "03"},
        {TimeSpanFromSeconds(-90), "mm\\:ss", "01:30"},
        {TimeSpan(26h + 3min + 4s + 500ms), "c", "1.02:03:04.5000000"},
        {TimeSpanFromSeconds(-90), "c", "-00:01:30"},
        {TimeSpanFromSeconds(90), "", "00:01:30"},
        {TimeSpanFromSeconds(90), "g", "0:01:30"},
        {TimeSpan(26h) + TimeSpanFromSeconds(0.25), "g", "1:2:00:00.25"},
        {TimeSpanFromSeconds(90), "G", "0:00:01:30.0000000"},
    };
    for (const Row& r : rows) EXPECT_EQ(TimeSpanFormat::Format(r.span, r.format), r.text) << r.format;
}

TEST(TimeSpanFormat, PartsCarryTheSign) {
    // 26 hours split into one day and two hours, and each part is negative, not just the largest.
    TimeSpanParts p = TimeSpanParts::Of(-(TimeSpan(26h + 3min + 4s + 5ms)));
    EXPECT_EQ(p.days, -1);
    EXPECT_EQ(p.hours, -2);
    EXPECT_EQ(p.minutes, -3);
    EXPECT_EQ(p.seconds, -4);
    EXPECT_EQ(p.milliseconds, -5);
}
