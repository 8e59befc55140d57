/*
 * Checks how composite format strings are filled: each numbered item takes the argument at its
 * index, shaped by an optional width and an optional format after the colon. An item that cannot
 * be resolved stays in the output as written.
 */
#include "engine/text/CompositeFormat.h"

#include <gtest/gtest.h>

using engine::text::CompositeFormat;

TEST(CompositeFormat, FormatsItemsByTheirArgumentKind) {
    EXPECT_EQ(CompositeFormat::Format("{0:00}:{1:00}:{2:00}", 1, 15, 45), "01:15:45");
    EXPECT_EQ(CompositeFormat::Format("{0:D2}:{1:D2}:{2:D2}", 5, 7, 9), "05:07:09");
    EXPECT_EQ(CompositeFormat::Format("{0}K", 1500 / 1000.0), "1.5K");
    EXPECT_EQ(CompositeFormat::Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(CompositeFormat::Format("{0} day{1}ago", 3, "s "), "3 days ago");
    EXPECT_EQ(CompositeFormat::Format("{0} {1}/{2} {3} \n", std::string("Jump"), 1, 3, "done"), "Jump 1/3 done \n");
    // A positive width pads on the left and a negative one on the right: 42 gains three spaces in
    // front, then two behind.
    EXPECT_EQ(CompositeFormat::Format("[{0,5}|{0,-4}]", 42), "[   42|42  ]");
    EXPECT_EQ(CompositeFormat::Format("{0:0.00}", 2), "2.00");
    EXPECT_EQ(CompositeFormat::Format("{0}", true), "True");
}

TEST(CompositeFormat, KeepsBadItemsVisibleInsteadOfFailing) {
    EXPECT_EQ(CompositeFormat::Format("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(CompositeFormat::Format("{1} and {0}", 1), "{1} and 1");
    EXPECT_EQ(CompositeFormat::Format("{x}", 1), "{x}");
    EXPECT_EQ(CompositeFormat::Format("open {0", 1), "open {0");
    EXPECT_EQ(CompositeFormat::Format("}}", 1), "}");
}
