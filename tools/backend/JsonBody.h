#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace backend {

// Strict readers for request bodies. Every failure throws HttpError(400) naming the key, so a handler
// never acts on a half-understood body. Text values may be null where the client writes missing
// values as null; numbers must be JSON numbers (an int key also takes a whole-valued float).
class JsonBody {
public:
    static constexpr int kMaxDepth = 32;

    // Parses an object body; refuses empty text, invalid JSON, deep nesting and non-objects.
    static nlohmann::json ParseObject(std::string_view text);
    static bool DepthWithin(std::string_view text, int max_depth);

    // Missing or null gives "" unless `required`, where missing throws.
    static std::string Text(const nlohmann::json& obj, const char* key, std::size_t max_len, bool required = false);
    // Missing or null gives no value.
    static std::optional<std::string> NullableText(const nlohmann::json& obj, const char* key, std::size_t max_len);
    static std::int64_t Int(const nlohmann::json& obj, const char* key, std::int64_t min, std::int64_t max,
                            std::optional<std::int64_t> fallback = std::nullopt);
    static std::optional<std::int64_t> OptInt(const nlohmann::json& obj, const char* key, std::int64_t min,
                                              std::int64_t max);
    static double Real(const nlohmann::json& obj, const char* key, double min, double max,
                       std::optional<double> fallback = std::nullopt);
    // The array under `key`; missing or null gives nullptr; anything else but an array throws.
    static const nlohmann::json* List(const nlohmann::json& obj, const char* key, std::size_t max_items);
    static bool Has(const nlohmann::json& obj, const char* key);
};

}  // namespace backend
