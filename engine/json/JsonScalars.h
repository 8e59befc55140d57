#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonReadContext.h"

namespace engine::json {

// Tolerant conversions of single JSON values, as the engine's reader made them:
// - integers from JSON integers (range-checked), from fractions (rounded half to even, like the
//   engine's number conversion) and from number texts ("12", " -3 ");
// - floats from any number and from number texts ("2.5", "1e3", "NaN");
// - bools from true/false, from numbers (non-zero is true) and from "true"/"false" in any case;
// - strings from strings, and from numbers and bools as their invariant text ("12", "1.5",
//   "True").
// An empty text counts as null: the member keeps its value. The functions return false (with
// the reason in the context) for anything else.
class JsonScalars {
public:
    static bool ReadInteger(const Json& j, std::int64_t min, std::uint64_t max, std::int64_t& outSigned,
                            std::uint64_t& outUnsigned, bool& isNegative, bool& keep, JsonReadContext& ctx);
    static bool ReadDouble(const Json& j, double& out, bool& keep, JsonReadContext& ctx);
    static bool ReadBool(const Json& j, bool& out, bool& keep, JsonReadContext& ctx);
    static bool ReadString(const Json& j, std::string& out, JsonReadContext& ctx);
    static const char* TypeText(const Json& j);
};

}  // namespace engine::json
