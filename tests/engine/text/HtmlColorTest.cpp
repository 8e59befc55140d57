/*
 * Checks the conversion between colors and hex text in both directions. Writing yields bare
 * digits, while parsing wants a leading # or a known name, so written text needs a # added before
 * it can be parsed back.
 */
#include "engine/text/HtmlColor.h"

#include <gtest/gtest.h>

using engine::Color32;
using engine::text::HtmlColor;

TEST(HtmlColor, WritesUpperCaseHex) {
    EXPECT_EQ(HtmlColor::ToHtmlStringRGB(Color32(0xAB, 0xCF, 0xFF, 0x10)), "ABCFFF");
    EXPECT_EQ(HtmlColor::ToHtmlStringRGBA(Color32(1, 2, 3, 0x80)), "01020380");
}

TEST(HtmlColor, ParsesHexFormsAndNames) {
    struct Row {
        const char* text;
        std::optional<Color32> color;
    };
    // Short forms repeat each digit, so #abc means AA BB CC. Without alpha digits the alpha is FF.
    const Row rows[] = {
        {"#abc", Color32(0xAA, 0xBB, 0xCC, 0xFF)},
        {"#abcd", Color32(0xAA, 0xBB, 0xCC, 0xDD)},
        {"#ABCFFF", Color32(0xAB, 0xCF, 0xFF, 0xFF)},
        {"#ABCFFF80", Color32(0xAB, 0xCF, 0xFF, 0x80)},
        {"Red", Color32(255, 0, 0, 255)},
        {"grey", Color32(128, 128, 128, 255)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"ABCFFF", std::nullopt},
        {"rouge", std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(HtmlColor::TryParseHtmlString(r.text), r.color) << '"' << r.text << '"';
    // Either letter case counts: 12 * 16 + 15 = 207.
    EXPECT_EQ(HtmlColor::ParseHexByte("cF"), 0xCF);
    EXPECT_EQ(HtmlColor::ParseHexByte("x1"), std::nullopt);
}
