#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>

namespace engine {

// A stretch of text with one style, as rich-text tags leave it.
struct TextRun {
    std::string text;  // UTF-8, tags removed; "\n" for line breaks
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<Color> color;
    std::optional<float> size;  // absolute size when a size tag applies
    std::string font;           // font tag name, empty for the component's font
};

}  // namespace engine
