/*
 * Formats vectors and quaternions with fixed decimals, and single numbers in the shortest form
 * that reads back to the same value.
 */
#include "engine/core/StringUtil.h"

#include <charconv>
#include <cstdio>

namespace engine {

namespace {
std::string Fixed(float v, int decimals) {
    // Large enough for any finite float at the decimals used here: the longest has 39 digits, plus
    // sign, point and 5 decimals, 46 characters in all.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    return buf;
}
}  // namespace

std::string ToString(const Vector2& v) {
    return "(" + Fixed(v.x, 2) + ", " + Fixed(v.y, 2) + ")";
}
std::string ToString(const Vector3& v) {
    return "(" + Fixed(v.x, 2) + ", " + Fixed(v.y, 2) + ", " + Fixed(v.z, 2) + ")";
}
std::string ToString(const Vector4& v) {
    return "(" + Fixed(v.x, 2) + ", " + Fixed(v.y, 2) + ", " + Fixed(v.z, 2) + ", " + Fixed(v.w, 2) + ")";
}
std::string ToString(const Quaternion& q) {
    return "(" + Fixed(q.x, 5) + ", " + Fixed(q.y, 5) + ", " + Fixed(q.z, 5) + ", " + Fixed(q.w, 5) + ")";
}

std::string ToString(float f) {
    char buf[64];
    // to_chars writes no terminating zero, so the string is cut at r.ptr; 0.1f gives "0.1" and
    // 1.0f gives "1".
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string ToString(double d) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

}  // namespace engine
