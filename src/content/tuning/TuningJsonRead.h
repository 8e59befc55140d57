#pragma once
// Small readers shared by the tuning records: one value of a record object, 0 (false, empty) when the
// key is missing or unreadable; and accessor pairs bound to a record field.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace mx::tuning {

float ReadFloat(const nlohmann::json& record, std::string_view key);
int ReadInt(const nlohmann::json& record, std::string_view key);
bool ReadBool(const nlohmann::json& record, std::string_view key);
std::string ReadString(const nlohmann::json& record, std::string_view key);

inline std::function<void(float)> FloatSetter(float& field) {
    return [p = &field](float v) { *p = v; };
}
inline std::function<float()> FloatGetter(float& field) {
    return [p = &field] { return *p; };
}
inline std::function<void(int)> IntSetter(int& field) {
    return [p = &field](int v) { *p = v; };
}
inline std::function<int()> IntGetter(int& field) {
    return [p = &field] { return *p; };
}
inline std::function<void(bool)> BoolSetter(bool& field) {
    return [p = &field](bool v) { *p = v; };
}
inline std::function<bool()> BoolGetter(bool& field) {
    return [p = &field] { return *p; };
}

}  // namespace mx::tuning
