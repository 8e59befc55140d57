#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

// Font metrics as data, in units of the font size: every glyph advances `defaultAdvance`
// unless listed in `advances`, and lines are `lineHeight` apart. The default font is a
// monospace stand-in (0.5 em, 1.2 em lines) until a renderer supplies real metrics.
struct Font {
    std::string name = "Default";
    float defaultAdvance = 0.5f;
    float lineHeight = 1.2f;
    std::map<char32_t, float> advances;

    float Advance(char32_t c) const {
        auto it = advances.find(c);
        return it == advances.end() ? defaultAdvance : it->second;
    }
    static std::shared_ptr<Font> Default();
};

}  // namespace engine
