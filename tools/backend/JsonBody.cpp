/*
 * Typed, bounded access to request bodies. ParseObject turns raw text into a JSON object, and the
 * getters then pull single fields from it, each refusing a wrong type or range by throwing a 400
 * that names the key. They share Find for lookup, and null is treated like an absent key except
 * where Text is called directly.
 */
#include "tools/backend/JsonBody.h"

#include <cmath>

#include "tools/backend/HttpError.h"

namespace backend {
namespace {

[[noreturn]] void Bad(const std::string& what) {
    throw HttpError(400, what);
}

const nlohmann::json* Find(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// Accepts any number with an exact whole value: 5 and 5.0 both give 5, 5.5 gives nothing. Unsigned
// is tested first because is_number_integer is true for it too, and a value above INT64_MAX would
// turn negative.
std::optional<std::int64_t> AsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Stays just under 2^53 (about 9.007e15), up to which a double holds every whole number
        // exactly.
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e15) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

}  // namespace

// Counts open brackets outside strings, without parsing. With a limit of 2, {"a":[1]} passes and
// {"a":[[1]]} fails at the third bracket. Unbalanced text can pass; the parser rejects it
// afterwards.
bool JsonBody::DepthWithin(std::string_view text, int max_depth) {
    int depth = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            // The character after a backslash is skipped, so \" doesn't end the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"')
            in_string = true;
        else if (c == '[' || c == '{') {
            if (++depth > max_depth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

nlohmann::json JsonBody::ParseObject(std::string_view text) {
    if (text.empty()) Bad("empty body");
    if (!DepthWithin(text, kMaxDepth)) Bad("body nests too deep");
    // The final false turns off parse exceptions; a failure comes back as a discarded value.
    auto parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) Bad("body is not valid JSON");
    if (!parsed.is_object()) Bad("body must be a JSON object");
    return parsed;
}

bool JsonBody::Has(const nlohmann::json& obj, const char* key) {
    return Find(obj, key) != nullptr;
}

std::string JsonBody::Text(const nlohmann::json& obj, const char* key, std::size_t max_len, bool required) {
    const auto* v = Find(obj, key);
    if (!v) {
        if (required) Bad(std::string("missing ") + key);
        return {};
    }
    // Null gives "" even when `required`; callers that need content must test for empty.
    if (v->is_null()) return {};
    if (!v->is_string()) Bad(std::string(key) + " must be a string");
    const auto& s = v->get_ref<const std::string&>();
    // The limit is in bytes, not characters.
    if (s.size() > max_len) Bad(std::string(key) + " is too long");
    return s;
}

std::optional<std::string> JsonBody::NullableText(const nlohmann::json& obj, const char* key, std::size_t max_len) {
    const auto* v = Find(obj, key);
    if (!v || v->is_null()) return std::nullopt;
    return Text(obj, key, max_len);
}

// Without a fallback the key is mandatory. A fallback replaces only an absent or null value and is
// not range-checked; a value of the wrong type still throws.
std::int64_t JsonBody::Int(const nlohmann::json& obj, const char* key, std::int64_t min, std::int64_t max,
                           std::optional<std::int64_t> fallback) {
    const auto* v = Find(obj, key);
    if (!v || v->is_null()) {
        if (fallback) return *fallback;
        Bad(std::string("missing ") + key);
    }
    const auto i = AsInt(*v);
    if (!i) Bad(std::string(key) + " must be an integer");
    if (*i < min || *i > max) Bad(std::string(key) + " is out of range");
    return *i;
}

std::optional<std::int64_t> JsonBody::OptInt(const nlohmann::json& obj, const char* key, std::int64_t min,
                                             std::int64_t max) {
    const auto* v = Find(obj, key);
    if (!v || v->is_null()) return std::nullopt;
    return Int(obj, key, min, max);
}

double JsonBody::Real(const nlohmann::json& obj, const char* key, double min, double max,
                      std::optional<double> fallback) {
    const auto* v = Find(obj, key);
    if (!v || v->is_null()) {
        if (fallback) return *fallback;
        Bad(std::string("missing ") + key);
    }
    if (!v->is_number()) Bad(std::string(key) + " must be a number");
    const double d = v->get<double>();
    // Both ends of the range are allowed.
    if (!std::isfinite(d) || d < min || d > max) Bad(std::string(key) + " is out of range");
    return d;
}

// The result points into `obj`, which must outlive it. Null means absent, while an empty list
// gives a valid pointer.
const nlohmann::json* JsonBody::List(const nlohmann::json& obj, const char* key, std::size_t max_items) {
    const auto* v = Find(obj, key);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_array()) Bad(std::string(key) + " must be a list");
    if (v->size() > max_items) Bad(std::string(key) + " has too many entries");
    return v;
}

}  // namespace backend
