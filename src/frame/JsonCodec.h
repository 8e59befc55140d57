#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/json/JsonReadOptions.h"
#include "engine/json/JsonText.h"
#include "src/frame/QuorExt.h"

namespace mx {

// The one gateway between records and JSON text. Decoding never fails towards the caller: the
// general reader goes first, then the tolerant fallback reader, and each failure is logged ("Error
// catched!!!!!!!!!! " and the type name) and yields nothing.
class JsonCodec {
public:
    JsonCodec() = delete;

    template <class T>
    static std::string JsonEncode(const T& jsonObj) {
        return QuorExt::ToJson(jsonObj);
    }

    // The record read from the text: the general reader, then the fallback reader when that gave
    // nothing. No text yields nothing without a log line.
    template <class T>
    static std::optional<T> JsonDecode(const std::optional<std::string_view>& json) {
        if (!json || json->empty()) return std::nullopt;
        const std::string_view text = *json;
        if (auto value = JsonDecode<T>([text] { return engine::json::JsonText::FromJson<T>(text); })) return value;
        return JsonDecode<T>([text] {
            engine::json::JsonReadOptions tolerant;
            tolerant.skipWrongTypes = true;
            tolerant.anyCaseKeys = true;
            return engine::json::JsonText::FromJson<T>(text, tolerant);
        });
    }
    template <class T>
    static std::optional<T> JsonDecode(std::string_view json) {
        return JsonDecode<T>(std::optional<std::string_view>(json));
    }
    template <class T>
    static std::optional<T> JsonDecode(const char* json) {
        if (json == nullptr) return std::nullopt;
        return JsonDecode<T>(std::optional<std::string_view>(std::string_view(json)));
    }
    template <class T>
    static std::optional<T> JsonDecode(const std::string& json) {
        return JsonDecode<T>(std::optional<std::string_view>(std::string_view(json)));
    }

    // Runs one decoder; a fault it raises is caught and logged like a decoding failure.
    template <class T, class Deserializer>
    requires std::invocable<Deserializer&>
    static std::optional<T> JsonDecode(Deserializer&& deserializer) {
        try {
            return deserializer();
        } catch (const std::exception& e) {
            engine::json::JsonText::LogDecodeFailure(typeid(T), e.what());
        } catch (...) {
            engine::json::JsonText::LogDecodeFailure(typeid(T), "unknown failure");
        }
        return std::nullopt;
    }
};

}  // namespace mx
