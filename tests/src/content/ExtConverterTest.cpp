/*
 * Checks the conversion between hex text and colours, including short, overlong, empty and
 * unreadable text.
 */
#include "src/content/ExtConverter.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"

namespace mx {
namespace {

TEST(ExtConverter, HexTextToColourAndBack) {
    struct Case {
        const char* text;
        engine::Color32 expected;
    };
    const Case cases[] = {
        {"#abc", {0xAB, 0xCF, 0xFF, 0xFF}},  // padded with F
        {"102030", {0x10, 0x20, 0x30, 0xFF}},
        {"10203040", {0x10, 0x20, 0x30, 0xFF}},  // past the sixth ignored
        {"", {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        // For "#abc" the mark is dropped and "abc" is padded to "abcFFF", which splits into AB, CF
        // and FF; alpha is FF in each case.
        EXPECT_EQ(ExtConverter::StringToColor(c.text).ToColor32(), c.expected) << c.text;
    }
    // The text comes back padded, in capitals and without the "#", so the round trip does not
    // return its input.
    EXPECT_EQ(ExtConverter::ColorToString(ExtConverter::StringToColor("#abc")), "ABCFFF");
}

TEST(ExtConverter, BadHexIsLoggedAndWhite) {
    engine::LogCapture log;
    EXPECT_EQ(ExtConverter::StringToColor("zz0000").ToColor32(), engine::Color32(255, 255, 255, 255));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not a hex colour"));
}

}  // namespace
}  // namespace mx
