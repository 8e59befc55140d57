/*
 * Converts colours to upper-case hex text and reads them back from hex digits or from a fixed
 * table of names. A leading "#" decides the route: with it the digits are decoded by their count,
 * without it the text is looked up as a name. Both directions handle a channel as one byte, high
 * digit first.
 */
#include "engine/text/HtmlColor.h"

#include <array>

namespace engine::text {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHex(std::string& out, std::uint8_t v) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += kHex[v >> 4];
    out += kHex[v & 15];
}

struct Named {
    const char* name;
    Color32 color;
};

// Names here must be lower case, because the lookup folds only the caller's text. Some colours
// appear under two names, such as grey and gray.
constexpr std::array<Named, 23> kNames = {{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
}};

// Folds ASCII capitals in `a` only; `b` must already be lower case, so the argument order matters.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

std::string HtmlColor::ToHtmlStringRGB(Color32 c) {
    std::string out;
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    return out;
}

std::string HtmlColor::ToHtmlStringRGBA(Color32 c) {
    std::string out = ToHtmlStringRGB(c);
    AppendHex(out, c.a);
    return out;
}

// The largest input, "FF", gives 15 * 16 + 15 = 255, so the cast loses nothing.
std::optional<std::uint8_t> HtmlColor::ParseHexByte(std::string_view two) {
    if (two.size() != 2) return std::nullopt;
    int hi = HexValue(two[0]), lo = HexValue(two[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return static_cast<std::uint8_t>(hi * 16 + lo);
}

std::optional<Color32> HtmlColor::TryParseHtmlString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Hex digits without "#" are treated as a name, so "ff0000" finds no match and gives nothing.
    if (text[0] != '#') {
        for (const Named& n : kNames) {
            if (EqualsNoCase(text, n.name)) return n.color;
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    std::array<int, 8> v{};
    // Must precede the loop, which would otherwise write past the eight slots of `v`. A lone "#"
    // has zero digits and is refused here.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        // The slots are int so that the -1 for a non-digit can be seen before anything is narrowed
        // to a byte.
        v[i] = HexValue(hex[i]);
        if (v[i] < 0) return std::nullopt;
    }
    // Multiplying by 17 doubles the digit: a is 10, and 10 * 17 = 170 = 0xaa; f gives 255.
    auto shortDigit = [&](std::size_t i) { return static_cast<std::uint8_t>(v[i] * 17); };
    // `i` is the position of the high digit, hence the steps of two in the calls below.
    auto pair = [&](std::size_t i) { return static_cast<std::uint8_t>(v[i] * 16 + v[i + 1]); };
    switch (hex.size()) {
        case 3:
            // Forms without an alpha part are fully opaque.
            return Color32(shortDigit(0), shortDigit(1), shortDigit(2), 255);
        case 4:
            return Color32(shortDigit(0), shortDigit(1), shortDigit(2), shortDigit(3));
        case 6:
            return Color32(pair(0), pair(2), pair(4), 255);
        // Only eight digits can get here, given the length check above.
        default:
            return Color32(pair(0), pair(2), pair(4), pair(6));
    }
}

}  // namespace engine::text
