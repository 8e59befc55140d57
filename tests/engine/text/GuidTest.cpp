/*
 * Checks that new identifiers are well formed, differ from each other and survive a round trip
 * through text, and that parsing takes only certain spellings.
 */
#include "engine/text/Guid.h"

#include <gtest/gtest.h>

using engine::text::Guid;

TEST(Guid, NewGuidsAreRandomVersion4InLowerCase) {
    // 8-4-4-4-12 lower-case hex, version digit 4, variant digit 8, 9, a or b.
    auto wellFormed = [](const std::string& s) {
        // The length is checked first because the reads of s[14] and s[19] below depend on it.
        if (s.size() != 36) return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            // A missing dash and a dash in the wrong place both fail here.
            if (dash != (s[i] == '-')) return false;
            if (!dash && !((s[i] >= '0' && s[i] <= '9') || (s[i] >= 'a' && s[i] <= 'f'))) return false;
        }
        return s[14] == '4' && std::string("89ab").find(s[19]) != std::string::npos;
    };
    Guid a = Guid::NewGuid();
    Guid b = Guid::NewGuid();
    EXPECT_NE(a, b);
    EXPECT_TRUE(wellFormed(a.ToString())) << a.ToString();
    EXPECT_TRUE(wellFormed(b.ToString())) << b.ToString();
    EXPECT_EQ(Guid::TryParse(a.ToString()), a);
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, ParsesTheCommonFormsOnly) {
    auto g = Guid::TryParse("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(Guid::TryParse("0f8fad5bd9cb469fa16570867728950e"), g);
    // In turn: empty, one digit short, an underscore for a dash, a letter past f, and a brace
    // closed by a parenthesis.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b_d9cb-469f-a165-70867728950e",
                            "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e)"}) {
        EXPECT_EQ(Guid::TryParse(bad), std::nullopt) << bad;
    }
}
