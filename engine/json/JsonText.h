#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/json/Json.h"
#include "engine/json/JsonReadOptions.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonWriter.h"

namespace engine::json {

// Records to and from JSON text.
//
// ToJson: compact text, members in declaration order (JsonWriter has the number rules).
// FromJson: never throws. Empty text and the document "null" give nothing without a log line;
// unreadable text or a value that does not fit the type logs "Error catched!!!!!!!!!! " followed
// by the type's name as an information line, then the reason as an error line, and gives
// nothing. Trailing NUL bytes after the document (the zero fill of fixed-length buffers) are
// ignored, as is a leading byte-order mark.
class JsonText {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        Json json;
        WriteValue(json, value);
        return JsonWriter::Write(json);
    }

    template <class T>
    static std::optional<T> FromJson(std::string_view text, const JsonReadOptions& options = {}) {
        std::string error;
        std::optional<Json> json = Parse(text, &error);
        if (!json) {
            if (!error.empty()) LogDecodeFailure(typeid(T), error);
            return std::nullopt;
        }
        if (json->is_null()) return std::nullopt;
        T value{};
        if (!Read(*json, value, error, options)) {
            LogDecodeFailure(typeid(T), error);
            return std::nullopt;
        }
        return value;
    }

    // Reads into an existing value (members the JSON lacks keep their values); false with the
    // reason on failure, which is not logged. The value may be partly updated then.
    template <class T>
    static bool Read(const Json& json, T& value, std::string& error, const JsonReadOptions& options = {}) {
        JsonReadContext ctx(options);
        if (ReadValue(json, value, ctx)) return true;
        error = ctx.error().empty() ? "unreadable value" : ctx.error();
        return false;
    }

    // The document, or nothing: with `error` set for unreadable text, left empty for empty text.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    static void LogDecodeFailure(const std::type_info& type, std::string_view reason);
    // The readable, namespace-qualified name of a type.
    static std::string TypeName(const std::type_info& type);
};

}  // namespace engine::json
