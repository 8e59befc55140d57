#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Small UTF-8 helpers for text editing and measuring (invalid bytes read as U+FFFD).
class Utf8 {
public:
    static std::u32string Decode(std::string_view s);
    static std::string Encode(std::u32string_view s);
    static std::string Encode(char32_t c);
    static int Length(std::string_view s);
    // The first `count` code points.
    static std::string Prefix(std::string_view s, int count);
};

}  // namespace engine
