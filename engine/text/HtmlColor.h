#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine::text {

// Colours to and from HTML colour text, the way the engine's colour utility reads and writes it.
class HtmlColor {
public:
    // "RRGGBB" / "RRGGBBAA", upper-case hex digits, no "#".
    static std::string ToHtmlStringRGB(Color32 color);
    static std::string ToHtmlStringRGBA(Color32 color);
    static std::string ToHtmlStringRGB(const Color& color) { return ToHtmlStringRGB(color.ToColor32()); }
    static std::string ToHtmlStringRGBA(const Color& color) { return ToHtmlStringRGBA(color.ToColor32()); }

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in any case; short forms double each
    // digit), or a colour name without "#" (red, cyan, blue, darkblue, lightblue, purple, yellow,
    // lime, fuchsia, white, silver, grey, gray, black, orange, brown, maroon, green, olive, navy,
    // teal, aqua, magenta; any letter case). Nothing for any other text.
    static std::optional<Color32> TryParseHtmlString(std::string_view text);

    // One hex byte of two digits, any case; nothing when either is no hex digit.
    static std::optional<std::uint8_t> ParseHexByte(std::string_view twoDigits);
};

}  // namespace engine::text
