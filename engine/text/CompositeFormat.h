#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/text/FormatArg.h"

namespace engine::text {

// Composite formatting: "{index[,alignment][:format]}" items replaced by their argument's text,
// "{{" and "}}" for literal braces. A bad item (unknown index, unclosed brace) is written as it
// stands rather than failing, so a wrong format string shows up on screen instead of crashing.
class CompositeFormat {
public:
    static std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        return Format(pattern, {FormatArg(args)...});
    }
};

}  // namespace engine::text
