#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine::json {

// Compact JSON text as the engine's serializer writes it: no spaces or line breaks, keys in
// order, strings with only the required escapes (plus U+0085, U+2028, U+2029), invalid UTF-8
// replaced by U+FFFD.
//
// Numbers: integers as they are. A floating value that is exactly a 32-bit float is written as
// the engine wrote floats: the shortest text that reads back to the same float, ".0" added to
// whole numbers, an exponent below 1E-04 and past 7 integer digits ("0.1", "12.0", "1E-05",
// "1E+07"). Any other floating value follows the same rules for doubles (15 integer digits).
// NaN and infinities are written as the strings "NaN", "Infinity" and "-Infinity".
class JsonWriter {
public:
    static std::string Write(const Json& value);
    static void Write(const Json& value, std::string& out);

    static std::string FloatText(float value);
    static std::string DoubleText(double value);
    static void AppendString(std::string_view text, std::string& out);
};

}  // namespace engine::json
