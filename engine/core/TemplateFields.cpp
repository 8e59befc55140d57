/*
 * Looks up one key of a template's field object and turns its JSON value into an engine type,
 * handing back the caller's current value when the JSON does not fit. The typed readers start at
 * Field, which folds a non-object, a missing key and a JSON null into one null pointer, leaving
 * them the value's shape to test. Nothing is stored between calls.
 */
#include "engine/core/TemplateFields.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// The pointer leads into `fields`, so it must not be used after that document is changed or freed.
const TemplateFields::json* TemplateFields::Field(const json& fields, const char* key) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

float TemplateFields::Float(const json& fields, const char* key, float current) {
    const json* v = Field(fields, key);
    if (!v) return current;
    if (v->is_number()) return v->get<float>();
    if (v->is_string()) {
        // JSON has no literal for infinity, so it comes as text. The match is exact: "INF" or "12"
        // keeps the current value.
        const std::string s = v->get<std::string>();
        if (s == "Infinity" || s == "inf" || s == "+inf") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity" || s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return current;
}

bool TemplateFields::Bool(const json& fields, const char* key, bool current) {
    const json* v = Field(fields, key);
    if (!v) return current;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number_integer()) return v->get<int>() != 0;
    return current;
}

int TemplateFields::Int(const json& fields, const char* key, int current) {
    const json* v = Field(fields, key);
    if (!v || !v->is_number()) return current;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // Unsigned comes first because is_number_integer is true for it too: 18446744073709551615 read
    // as int64 would become -1 and pass the range check below.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : current;
    }
    if (v->is_number_integer()) {
        const auto i = v->get<std::int64_t>();
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i)
                                                                                            : current;
    }
    // A downloaded template may hold any number here: one outside int's range (or not finite) keeps the
    // current value rather than converting out of range.
    const double d = v->get<double>();
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return std::isfinite(d) && d >= lo && d <= hi ? static_cast<int>(d) : current;
}

Vector3 TemplateFields::Vec3(const json& fields, const char* key, const Vector3& current) {
    const json* v = Field(fields, key);
    if (!v) return current;
    if (v->is_array() && v->size() >= 3 && (*v)[0].is_number() && (*v)[1].is_number() && (*v)[2].is_number())
        return Vector3((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>());
    // Each member falls back by itself: {"y": 2} over (1, 1, 1) gives (1, 2, 1).
    if (v->is_object()) return Vector3(Float(*v, "x", current.x), Float(*v, "y", current.y), Float(*v, "z", current.z));
    return current;
}

Quaternion TemplateFields::Quat(const json& fields, const char* key, const Quaternion& current) {
    const json* v = Field(fields, key);
    if (!v || !v->is_array() || v->size() < 4) return current;
    for (std::size_t i = 0; i < 4; ++i)
        if (!(*v)[i].is_number()) return current;
    // The constructor takes w first while the array holds it last: [0, 0, 0, 1] becomes
    // Quaternion(1, 0, 0, 0).
    return Quaternion((*v)[3].get<float>(), (*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>());
}

std::vector<std::string> TemplateFields::Names(const json& fields, const char* key, std::vector<std::string> current) {
    const json* v = Field(fields, key);
    if (!v || !v->is_array()) return current;
    // An array replaces the list outright, so [] clears it.
    std::vector<std::string> names;
    for (const json& e : *v)
        if (e.is_string()) names.push_back(e.get<std::string>());
    return names;
}

}  // namespace engine
