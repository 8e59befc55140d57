#pragma once

#include <string>
#include <string_view>

namespace mx {

// The naming rules of a nickname, applied to each new text of the nickname field, in this order:
// a first character that is not a letter (of any alphabet) empties the field ("First char should be
// letter"); more than 12 characters are cut to 12 ("12 is max chars amount"); an empty text or one of
// fewer than 3 characters is too short ("3 is min chars amount"), judged on the text as typed. A later
// rule's warning replaces an earlier one's. Lengths count characters, not bytes.
struct NicknameRules {
    static constexpr int kMinChars = 3;
    static constexpr int kMaxChars = 12;
    static constexpr const char* kFirstCharWarning = "First char should be letter";
    static constexpr const char* kMaxCharsWarning = "12 is max chars amount";
    static constexpr const char* kMinCharsWarning = "3 is min chars amount";

    struct Result {
        // The field's text after the rules.
        std::string text;
        // The last warning of the rules that fired; empty when none fired.
        std::string warning;
        // True exactly when no rule fired.
        bool allowed = false;
    };

    static Result Check(std::string_view typed);
    // A letter of any alphabet (Latin, Greek, Cyrillic, the scripts of Asia and the Middle East...).
    static bool IsLetter(char32_t c);
};

}  // namespace mx
