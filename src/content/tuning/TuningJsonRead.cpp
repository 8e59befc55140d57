/*
 * Reads single values from a JSON record, with every reader going through Find. Numbers are left
 * to Helper's parsers, while bools and strings must have the exact JSON type.
 */
#include "src/content/tuning/TuningJsonRead.h"

#include <nlohmann/json.hpp>

#include "src/frame/Helper.h"

namespace mx::tuning {

namespace {
// The pointer leads into the record, so it is valid only while the record lives unchanged. A JSON
// null counts as missing.
const nlohmann::json* Find(const nlohmann::json& record, std::string_view key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(std::string(key));
    if (it == record.end() || it->is_null()) return nullptr;
    return &*it;
}
}  // namespace

float ReadFloat(const nlohmann::json& record, std::string_view key) {
    const auto* value = Find(record, key);
    return value ? Helper::ExtParse(*value) : 0.0f;
}

int ReadInt(const nlohmann::json& record, std::string_view key) {
    const auto* value = Find(record, key);
    return value ? Helper::ExtIntParse(*value) : 0;
}

// The number 1 or the text "true" reads as false here.
bool ReadBool(const nlohmann::json& record, std::string_view key) {
    const auto* value = Find(record, key);
    return value && value->is_boolean() && value->get<bool>();
}

std::string ReadString(const nlohmann::json& record, std::string_view key) {
    const auto* value = Find(record, key);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace mx::tuning
