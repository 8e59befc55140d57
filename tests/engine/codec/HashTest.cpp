/*
 * Compares MD5 and xxHash32 with published results for short strings, the empty one included.
 */
#include <gtest/gtest.h>

#include "engine/codec/Md5.h"
#include "engine/codec/XxHash32.h"

using engine::codec::Md5;
using engine::codec::XxHash32;

TEST(Md5, MatchesTheReferenceVectors) {
    EXPECT_EQ(Md5::HexLower(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::HexLower(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::HexLower(std::string_view("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
    auto digest = Md5::Hash(std::string_view("abc"));
    // The raw digest must be in the same byte order as the hex text for "abc", which starts with
    // 90 and ends with 72.
    EXPECT_EQ(digest[0], 0x90);
    EXPECT_EQ(digest[15], 0x72);
}

TEST(XxHash32, MatchesTheReferenceVectors) {
    EXPECT_EQ(XxHash32::Hash(std::string_view("")), 0x02CC5D05u);
    EXPECT_EQ(XxHash32::Hash(std::string_view("abc")), 0x32D153FFu);
    // The second argument is the seed; this shows only that it changes the result.
    EXPECT_NE(XxHash32::Hash(std::string_view("abc"), 1), XxHash32::Hash(std::string_view("abc")));
}
