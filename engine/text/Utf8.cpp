/*
 * Checks, decodes and encodes UTF-8 without keeping state. SequenceLength alone decides what is
 * well formed and Decode advances by its answer; Length and Prefix count in Decode's output, so
 * each rejected byte counts as one code point.
 */
#include "engine/text/Utf8.h"

namespace engine {

std::size_t Utf8::SequenceLength(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    // Continuation bytes cannot lead, C0 and C1 could only start overlong forms, and F5 upwards
    // would pass U+10FFFF; all give 0.
    const std::size_t n = c < 0xC2 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    }
    if (n == 3) {
        if (c == 0xE0 && b(i + 1) < 0xA0) return 0;   // overlong
        if (c == 0xED && b(i + 1) >= 0xA0) return 0;  // surrogate
    }
    if (n == 4) {
        if (c == 0xF0 && b(i + 1) < 0x90) return 0;   // overlong
        if (c == 0xF4 && b(i + 1) >= 0x90) return 0;  // beyond U+10FFFF
    }
    return n;
}

std::u32string Utf8::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = SequenceLength(s, i);
        // Only one byte is consumed, so a cut-off E2 82 at the end yields two U+FFFD.
        if (n == 0) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        // The mask strips the length bits from the lead byte, then each continuation byte adds six
        // bits: E2 82 AC becomes 0x20AC.
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string Utf8::Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out += Encode(c);
    return out;
}

int Utf8::Length(std::string_view s) {
    return static_cast<int>(Decode(s).size());
}

std::string Utf8::Prefix(std::string_view s, int count) {
    if (count <= 0) return {};
    std::u32string d = Decode(s);
    // With nothing to cut, the original bytes come back, malformed ones included. A shortened
    // result is re-encoded and holds U+FFFD in their place.
    if (static_cast<size_t>(count) >= d.size()) return std::string(s);
    return Encode(std::u32string_view(d).substr(0, static_cast<size_t>(count)));
}

}  // namespace engine
