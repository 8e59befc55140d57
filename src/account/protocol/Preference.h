#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/json/JsonValue.h"
#include "src/account/protocol/PreferenceType.h"

namespace mx {

// One synced preference. Only key and value travel; Type and IsNotUpdate are local. A preference read
// from a reply therefore has no type and is marked not uploaded, like a freshly built one.
struct Preference {
    std::string key;
    std::string value;  // the stored value written as text
    std::optional<PreferenceType> Type;
    bool IsNotUpdate = true;

    Preference() = default;
    Preference(std::string key, std::string value, std::optional<PreferenceType> type = std::nullopt)
        : key(std::move(key)), value(std::move(value)), Type(type) {}
};

inline void MxJsonWrite(engine::json::Json& out, const Preference& p) {
    out = engine::json::Json::object();
    engine::json::WriteField(out, "key", p.key);
    engine::json::WriteField(out, "value", p.value);
}

// A number or a truth value in place of the text is read as its text.
inline bool MxJsonRead(const engine::json::Json& in, Preference& p, engine::json::JsonReadContext& ctx) {
    return engine::json::ReadField(in, "key", p.key, ctx, false) &&
           engine::json::ReadField(in, "value", p.value, ctx, false);
}

}  // namespace mx
