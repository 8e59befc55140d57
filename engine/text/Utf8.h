#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's one UTF-8 reader, for text editing, measuring and writing JSON. Strict: a byte that does
// not start a well-formed sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF,
// truncated) reads as U+FFFD and the reading goes on at the next byte.
class Utf8 {
public:
    // Bytes of the well-formed sequence starting at s[i], or 0 when none starts there.
    static std::size_t SequenceLength(std::string_view s, std::size_t i);
    static std::u32string Decode(std::string_view s);
    static std::string Encode(std::u32string_view s);
    static std::string Encode(char32_t c);
    static int Length(std::string_view s);
    // The first `count` code points.
    static std::string Prefix(std::string_view s, int count);
};

}  // namespace engine
