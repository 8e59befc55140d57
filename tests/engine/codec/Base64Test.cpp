/*
 * Pins down a strict base64 codec. Known pairs and a round trip fix the alphabet and the padding,
 * and the remaining tests fix what Decode must refuse. Decode returns a result object, so each
 * test looks at ok() before it reads the value or the error text.
 */
#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

using engine::codec::Base64;
using engine::codec::Bytes;
using engine::codec::ToBytes;

TEST(Base64, MatchesTheStandardVectors) {
    // The lengths 0 to 6 cover each padding case twice: one byte left over gives "==", two give
    // "=", and a full group of three gives none.
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        auto back = Base64::Decode(encoded);
        ASSERT_TRUE(back.ok()) << encoded << ": " << back.error();
        EXPECT_EQ(back.value(), ToBytes(plain));
    }
}

TEST(Base64, RoundTripsEveryByteValueUsingBothSpecialCharacters) {
    Bytes all(256);
    // In ascending order, 0xF9 and 0xFF each begin a group of three. Their top six bits are 62 and
    // 63, which encode as '+' and '/'.
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    auto back = Base64::Decode(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), all);
}

TEST(Base64, RejectsMalformedText) {
    // Covers wrong lengths, misplaced padding, whitespace and the URL alphabet. "Zh==" and "Zm9="
    // look well formed but leave non-zero bits after the last whole byte; accepting them would
    // give one value several spellings.
    const char* bad[] = {"Zg=",   "Zm9",  "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v\n",
                         " Zm9v", "Zm9-", "Zm9_", "Zh==", "Zm9=",     "Zm\0v"};
    for (const char* text : bad) {
        auto r = Base64::Decode(text);
        EXPECT_FALSE(r.ok()) << '"' << text << '"';
        EXPECT_FALSE(r.error().empty());
    }
    // A plain char pointer would end at the NUL, so the length is passed to bring all four
    // characters to the decoder.
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4)).ok());
}

TEST(Base64, NamesWhereAStrayCharacterIsInALongText) {
    std::string text = Base64::Encode(Bytes(3000, 0x5A));
    // 3000 bytes encode to 4000 characters without padding, so this lands mid-text, in the second
    // place of its group of four. The reported offset counts from zero.
    text[2001] = '*';
    auto r = Base64::Decode(text);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("'*' at offset 2001"), std::string::npos) << r.error();
}
