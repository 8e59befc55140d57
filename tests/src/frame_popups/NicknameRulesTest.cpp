#include "src/frame/popups/NicknameRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx {
namespace {

TEST(NicknameRules, EachRuleInItsOrderWithTheLastWarningShown) {
    struct Case {
        std::string typed;
        std::string text;
        std::string warning;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"1", "", NicknameRules::kMinCharsWarning, false},      // emptied, then too short as typed
        {"1abc", "", NicknameRules::kFirstCharWarning, false},  // emptied; 4 typed characters are enough
        {"Ab", "Ab", NicknameRules::kMinCharsWarning, false},
        {"", "", NicknameRules::kMinCharsWarning, false},
        {"Abc", "Abc", "", true},
        {"Abcdefghijkl", "Abcdefghijkl", "", true},  // 12 is allowed
        {"Abcdefghijklm", "Abcdefghijkl", NicknameRules::kMaxCharsWarning, false},
        {"_abcdefghijklmnop", "", NicknameRules::kMaxCharsWarning, false},
        {"\u0416\u0435\u043d\u044f", "\u0416\u0435\u043d\u044f", "", true},  // Cyrillic
        {"\u5c71\u7530\u592a\u90ce", "\u5c71\u7530\u592a\u90ce", "", true},  // four CJK characters, 12 bytes
        // Thirteen two-byte letters are thirteen characters, and the cut never splits one.
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", NicknameRules::kMaxCharsWarning,
         false},
        {"@rider", "", NicknameRules::kFirstCharWarning, false},
        {"\u00d7abc", "", NicknameRules::kFirstCharWarning, false},  // the multiplication sign is no letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const NicknameRules::Result result = NicknameRules::Check(c.typed);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(result.warning, c.warning);
        EXPECT_EQ(result.allowed, c.allowed);
    }
}

}  // namespace
}  // namespace mx
