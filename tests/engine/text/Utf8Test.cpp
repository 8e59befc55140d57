/*
 * Checks decoding, encoding and counting of UTF-8 text. Malformed input never stops the decoder;
 * each bad byte becomes one U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace {

using engine::Utf8;

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadByte) {
    struct Row {
        const char* name;
        std::string bytes;
        std::u32string chars;
    };
    // Replacement goes byte by byte, not by sequence: the cut-off E2 82 at the end gives two
    // marks, and the four bytes beyond U+10FFFF give four.
    const Row rows[] = {
        {"ascii", "Rider07", U"Rider07"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8F\x8D", U"\u00E9\u20AC\U0001F3CD"},
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at the end", "ok\xE2\x82", U"ok\uFFFD\uFFFD"},
    };
    for (const Row& row : rows) EXPECT_EQ(Utf8::Decode(row.bytes), row.chars) << row.name;
}

TEST(Utf8, LengthPrefixAndEncodeAgreeWithDecode) {
    // Five characters in ten bytes: 2 + 1 + 2 + 1 + 4.
    const std::string text = "\xC3\xA9t\xC3\xA9 \xF0\x9F\x8F\x8D";
    EXPECT_EQ(Utf8::Length(text), 5);
    // Prefix counts characters, so two of them take three bytes here. Asking for more than there
    // are returns the whole text.
    EXPECT_EQ(Utf8::Prefix(text, 2), "\xC3\xA9t");
    EXPECT_EQ(Utf8::Prefix(text, 9), text);
    EXPECT_EQ(Utf8::Prefix(text, 0), "");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    EXPECT_EQ(Utf8::SequenceLength(text, 0), 2u);
    EXPECT_EQ(Utf8::SequenceLength(text, 1), 0u);  // inside a sequence
    EXPECT_EQ(Utf8::SequenceLength(text, text.size()), 0u);
}

}  // namespace
