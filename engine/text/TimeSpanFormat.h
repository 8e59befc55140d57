#pragma once

#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine::text {

// Time spans to text as the engine's invariant formatter writes them.
// Standard: "c" (or empty) "[-][d.]hh:mm:ss[.fffffff]", "g" "[-][d:]h:mm:ss[.FFFFFFF]",
// "G" "[-]d:hh:mm:ss.fffffff".
// Custom: d..dddddddd days, h/hh hours, m/mm minutes, s/ss seconds, f..fffffff fraction
// (truncated), F..FFFFFFF fraction without trailing zeros, "\" escapes, quoted literals, and "%"
// before a single specifier ("%s": seconds without a leading zero). Custom formats print the
// magnitude; a sign must be written as a literal. Characters that are no specifier are copied.
class TimeSpanFormat {
public:
    static std::string Format(TimeSpan span, std::string_view format = "c");
};

}  // namespace engine::text
