#pragma once

#include <optional>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "src/content/download/IServerLoadable.h"
#include "src/content/holders/SceneBundles.h"

namespace mx {

// The content file "mx_content": the bundle catalogue, the levels catalogue and the sponsor banners
// in one root. The levels catalogue and the banners are records of the level menus and of the sponsor
// code, which are built after this one, so they travel here as their JSON and their owners read it.
// A new root has all three parts present and empty; an explicit null (or a local read that found
// nothing) leaves a part absent.
class GameContentDTO final : public IServerLoadable {
public:
    std::optional<mx::SceneBundles> SceneBundles = mx::SceneBundles{};
    std::optional<engine::json::Json> MenuLevelsDTO = engine::json::Json::object();
    std::optional<engine::json::Json> SponsorBanners = engine::json::Json::object();

    // The levels part is there and is a record (a JSON object).
    bool HasMenuLevels() const { return MenuLevelsDTO && MenuLevelsDTO->is_object(); }
};

MX_JSON_RECORD(GameContentDTO, SceneBundles, MenuLevelsDTO, SponsorBanners)

}  // namespace mx
