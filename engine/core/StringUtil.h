#pragma once
// Text forms used in log lines: vectors print like "(1.00, 2.00, 3.00)".
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/MathTypes.h"

namespace engine {

std::string ToString(const Vector2& v);
std::string ToString(const Vector3& v);
std::string ToString(const Vector4& v);
std::string ToString(const Quaternion& q);
std::string ToString(float f);
std::string ToString(double d);
inline std::string ToString(std::string_view s) {
    return std::string(s);
}
inline std::string ToString(const std::string& s) {
    return s;
}
inline std::string ToString(const char* s) {
    return s ? std::string(s) : std::string();
}
inline std::string ToString(bool b) {
    return b ? "True" : "False";
}
template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
std::string ToString(T v) {
    return std::to_string(v);
}

// Concatenates the text forms of all arguments: Str("Load Scene: ", name, " ", 3).
template <class... Args>
std::string Str(const Args&... args) {
    std::string out;
    (out += ... += ToString(args));
    return out;
}

}  // namespace engine
