#pragma once

#include "engine/core/Color.h"
#include "engine/ui/TextRun.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Rich-text tags to styled runs.
//   Both text kinds: <b> <i> <color=#RGB|#RRGGBB|#RRGGBBAA|name> <size=N|N%|+N|-N>.
//   Signed-distance-field text also: <u> <s> <alpha=#AA> <br> <font="name"> <mark> <sup>
//     <sub> <uppercase> <lowercase> <nobr> <noparse>...</noparse>, and <sprite ...> which
//     draws an icon (left out of the text).
// A tag the text kind does not know, or a malformed one, stays in the text as written, as do
// closing tags without an opening one.
class RichTextParser {
public:
    enum class Dialect { Basic, Sdf };

    struct Result {
        std::vector<TextRun> runs;
        std::string plainText;  // runs joined
    };

    static Result Parse(std::string_view text, bool richText, Dialect dialect, float baseSize);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow,
    // cyan, magenta, grey/gray, orange, purple, clear).
    static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace engine
