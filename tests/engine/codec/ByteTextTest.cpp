/*
 * Checks two ways of writing bytes as text, lower-case hex and unpadded base64url, against fixed
 * pairs that include empty input.
 */
#include "engine/codec/ByteText.h"

#include <gtest/gtest.h>

#include "engine/codec/Bytes.h"

using engine::codec::Bytes;
using engine::codec::ByteText;
using engine::codec::ToBytes;

TEST(ByteText, HexIsTwoLowerCaseDigitsPerByte) {
    EXPECT_EQ(ByteText::Hex(std::string_view("")), "");
    EXPECT_EQ(ByteText::Hex(Bytes{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
    // 0xAB is negative where char is signed, so this also shows that sign extension does not leak
    // into the digits.
    EXPECT_EQ(ByteText::Hex(std::string_view("\x01\xAB", 2)), "01ab");
}

TEST(ByteText, Base64UrlUsesTheUrlAlphabetWithoutPadding) {
    // The bytes fb ff split into the six-bit values 62, 63 and 60, giving '-', '_' and '8'.
    const std::pair<const char*, const char*> vectors[] = {{"", ""},        {"f", "Zg"},        {"fo", "Zm8"},
                                                           {"foo", "Zm9v"}, {"foob", "Zm9vYg"}, {"\xfb\xff", "-_8"}};
    for (auto [plain, encoded] : vectors) EXPECT_EQ(ByteText::Base64Url(ToBytes(plain)), encoded) << plain;
    // 256 bits need 43 characters of six bits; padding would make it 44.
    EXPECT_EQ(ByteText::Base64Url(Bytes(32, 0x5a)).size(), 43u);
}
