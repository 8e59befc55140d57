/*
 * Compares escaped query values with a table of expected strings.
 */
#include "engine/web/UrlEscape.h"

#include <gtest/gtest.h>

using engine::web::EscapeQueryValue;

TEST(UrlEscape, KeepsUnreservedBytesAndEncodesEveryOther) {
    // The explicit length keeps the zero byte, which would otherwise end the string.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {"Track_01-a.b~c", "Track_01-a.b~c"},
        {"a b&c=d+e/f?g#h%", "a%20b%26c%3Dd%2Be%2Ff%3Fg%23h%25"},
        {std::string("\x00\xff", 2), "%00%FF"},
        {"\xc3\xa9", "%C3%A9"},
    };
    for (const auto& [plain, escaped] : cases) EXPECT_EQ(EscapeQueryValue(plain), escaped) << plain;
}
