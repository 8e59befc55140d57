/*
 * Looks up a record's key, with an optional second pass that ignores ASCII letter case.
 */
#include "engine/json/JsonValue.h"

namespace engine::json {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

const Json* FindKey(const Json& object, std::string_view key, bool anyCase) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it != object.end()) return &*it;
    if (!anyCase) return nullptr;
    // The first match in document order wins: for key "id", an object with "ID" and then "Id"
    // gives the value of "ID".
    for (auto candidate = object.begin(); candidate != object.end(); ++candidate) {
        if (EqualsNoCase(candidate.key(), key)) return &candidate.value();
    }
    return nullptr;
}

}  // namespace engine::json
