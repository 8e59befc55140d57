#include "src/frame/popups/NicknameRules.h"

#include <array>
#include <utility>

#include "engine/text/Utf8.h"

namespace mx {

namespace {

// Blocks of letters beyond ASCII: a name may start with any alphabet's letter, not its digits,
// punctuation or symbols.
constexpr std::array<std::pair<char32_t, char32_t>, 30> kLetterBlocks = {{
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02AF},  // Latin-1 letters, Latin Extended, IPA
    {0x0370, 0x0373}, {0x0376, 0x0377}, {0x037B, 0x037D}, {0x0386, 0x0386}, {0x0388, 0x03FF},  // Greek
    {0x0400, 0x0481}, {0x048A, 0x052F},                                                        // Cyrillic
    {0x0531, 0x0556}, {0x0561, 0x0587},                                                        // Armenian
    {0x05D0, 0x05EA}, {0x0620, 0x064A}, {0x0671, 0x06D3},                                      // Hebrew, Arabic
    {0x0904, 0x0939}, {0x0E01, 0x0E30},                                                        // Devanagari, Thai
    {0x10A0, 0x10FF}, {0x1100, 0x11FF}, {0x1E00, 0x1FFF},  // Georgian, Hangul Jamo, Latin and Greek extended
    {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x3105, 0x312F},  // Hiragana, Katakana, Bopomofo
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA48C},  // CJK, Yi
    {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},                    // Hangul syllables, CJK compatibility
    {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},                    // full-width Latin
}};

}  // namespace

bool NicknameRules::IsLetter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
    if (c < 0x80) return false;
    for (const auto& [first, last] : kLetterBlocks) {
        if (c >= first && c <= last) return true;
    }
    return false;
}

NicknameRules::Result NicknameRules::Check(std::string_view typed) {
    Result result;
    result.text = std::string(typed);
    const std::u32string chars = engine::Utf8::Decode(typed);
    const int length = static_cast<int>(chars.size());
    bool fired = false;
    if (!chars.empty() && !IsLetter(chars.front())) {
        result.text.clear();
        result.warning = kFirstCharWarning;
        fired = true;
    }
    if (length > kMaxChars) {
        if (!result.text.empty()) result.text = engine::Utf8::Prefix(result.text, kMaxChars);
        result.warning = kMaxCharsWarning;
        fired = true;
    }
    if (length < kMinChars) {
        result.warning = kMinCharsWarning;
        fired = true;
    }
    result.allowed = !fired;
    return result;
}

}  // namespace mx
