/*
 * Turns catalogue text into a MenuLevelsDTO and back. Both readers parse the text first and then
 * hand a JSON value to ReadCatalogue: one passes the whole document, the other only the value
 * found under ContentKey. Failure comes back as an empty optional.
 */
#include "src/levels/MenuLevelsDTO.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/json/JsonText.h"
#include "engine/json/JsonValue.h"

namespace mx {
namespace {

constexpr std::string_view ContentKey = "MenuLevelsDTO";

std::optional<MenuLevelsDTO> ReadCatalogue(const engine::json::Json& json) {
    if (json.is_null()) return std::nullopt;
    // Holds the strict read's message, which serves both outcomes below: the warning when the
    // second read succeeds and the failure log when it does not.
    std::string error;
    MenuLevelsDTO strict;
    if (engine::json::JsonText::Read(json, strict, error, {.anyCaseKeys = true, .skipWrongTypes = false})) {
        return strict;
    }
    // A fresh object, since the failed strict read may already have filled some members of the
    // first one.
    MenuLevelsDTO tolerant;
    std::string ignored;
    if (engine::json::JsonText::Read(json, tolerant, ignored, {.anyCaseKeys = true, .skipWrongTypes = true})) {
        engine::Debug::LogWarning("Levels catalogue read with wrong-typed values left at their defaults: " + error);
        return tolerant;
    }
    engine::json::JsonText::LogDecodeFailure(typeid(MenuLevelsDTO), error);
    return std::nullopt;
}

}  // namespace

void MenuLevelsDTO::Sync(const MenuLevelsDTO& server) {
    if (&server == this) return;
    Disciplines = server.Disciplines;
    Divisions = server.Divisions;
    Multiplayer = server.Multiplayer.Clone();
    Special = server.Special.Clone();
}

std::optional<MenuLevelsDTO> MenuLevelsDTO::FromJson(std::string_view text) {
    std::string error;
    auto json = engine::json::JsonText::Parse(text, &error);
    if (!json) {
        // A parse that fails without a message returns nothing and logs nothing.
        if (!error.empty()) engine::json::JsonText::LogDecodeFailure(typeid(MenuLevelsDTO), error);
        return std::nullopt;
    }
    return ReadCatalogue(*json);
}

std::optional<MenuLevelsDTO> MenuLevelsDTO::FromContentJson(std::string_view text) {
    std::string error;
    auto json = engine::json::JsonText::Parse(text, &error);
    // Text that parses to an array or a bare value leaves the error empty, so the fixed message
    // below is logged instead.
    if (!json || !json->is_object()) {
        engine::json::JsonText::LogDecodeFailure(typeid(MenuLevelsDTO),
                                                 error.empty() ? "the content file is no JSON object" : error);
        return std::nullopt;
    }
    const engine::json::Json* levels = engine::json::FindKey(*json, ContentKey, true);
    if (levels == nullptr || levels->is_null()) {
        engine::Debug::LogError("The content file has no levels catalogue (\"MenuLevelsDTO\")");
        return std::nullopt;
    }
    return ReadCatalogue(*levels);
}

std::string MenuLevelsDTO::ToJson(const MenuLevelsDTO& catalogue) {
    return engine::json::JsonText::ToJson(catalogue);
}

}  // namespace mx
